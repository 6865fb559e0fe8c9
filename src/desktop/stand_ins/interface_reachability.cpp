#include "desktop/stand_ins/interface_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace lookwell {

NetworkReachability::Route InterfaceReachability::Current() const {
  ifaddrs* interfaces = nullptr;
  // When the system will not say, the download itself finds out.
  if (loopbackCounts || getifaddrs(&interfaces) != 0) return Route::LocalNetwork;

  bool isConnected = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    isConnected |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return isConnected ? Route::LocalNetwork : Route::None;
}

}  // namespace lookwell
