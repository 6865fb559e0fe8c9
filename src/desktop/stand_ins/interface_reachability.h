#pragma once

#include "platform/network_reachability.h"

namespace lookwell {

// Counts any running network interface as a local network.
class InterfaceReachability : public NetworkReachability {
 public:
  // The loopback interface is network enough for a game whose servers run beside it.
  explicit InterfaceReachability(bool loopbackCounts) : loopbackCounts(loopbackCounts) {}

  Route Current() const override;

 private:
  bool loopbackCounts;
};

}  // namespace lookwell
