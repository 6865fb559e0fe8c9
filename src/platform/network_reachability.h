#pragma once

namespace lookwell {

// What the device says of its connection, without sending anything.
class NetworkReachability {
 public:
  enum class Route { None, MobileData, LocalNetwork };

  virtual ~NetworkReachability() = default;
  virtual Route Current() const = 0;
};

}  // namespace lookwell
