#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace lookwell {

// A typed parameter of an event of the back-end suite's analytics.
struct EventParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

}  // namespace lookwell
