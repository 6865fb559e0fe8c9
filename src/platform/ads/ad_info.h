#pragma once

#include <fmt/core.h>
#include <string>

namespace lookwell {

// The mediation SDK's description of one impression.
struct AdInfo {
  std::string ToString() const {
    return fmt::format(
        "[AdInfo adUnitIdentifier: {}, networkName: {}, creativeIdentifier: {}, revenue: {}]",
        adUnitIdentifier, networkName, creativeIdentifier, revenue);
  }

  std::string adUnitIdentifier;
  std::string networkName;
  std::string creativeIdentifier;
  // In US dollars.
  double revenue = 0;
};

}  // namespace lookwell
