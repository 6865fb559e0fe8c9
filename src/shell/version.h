#pragma once

#include <string>
#include <string_view>

namespace lookwell {

// What this build says about itself.
struct Version {
  static constexpr int BuildNumber = 6103;
  static constexpr std::string_view DebugDefine = "DEBUG_BUILD";
  static constexpr std::string_view Commit = "UNKNOWN";
  static constexpr std::string_view Branch = "UNKNOWN";
  static constexpr bool IsDev = false;

  // The two lines of every version label.
  static std::string Label();
};

}  // namespace lookwell
