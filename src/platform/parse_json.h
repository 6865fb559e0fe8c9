#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace lookwell {

// Its message says where the text goes wrong and never quotes it.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads JSON that came from outside. Refuses nesting that would overflow the stack and numbers of
// values that would exhaust time or memory. Throws JsonError.
nlohmann::ordered_json ParseJson(std::string_view text);

}  // namespace lookwell
