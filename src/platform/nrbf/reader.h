#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace lookwell::nrbf {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads an MS-NRBF stream whose root is an object of the named class (libraries and versions play
// no part) and returns its values as a tree, so one decoder serves a model's JSON and binary forms:
//
//   object            {"member": value, ...}
//   array, List       [value, ...]
//   Dictionary        [{"key": value, "value": value}, ...]
//   date and time     "2023-05-14T09:03:27.0000000", as the writer's clock showed it
//
// The bytes are not trusted: time and memory are bounded by their length, and anything damaged,
// cyclic or of another class throws FormatError.
nlohmann::ordered_json Read(std::string_view bytes, std::string_view rootClass);

}  // namespace lookwell::nrbf
