#pragma once

#include <string_view>

namespace lookwell::Utilities {

// Takes developers' notes and writes nothing; what must be seen goes to Log.
class Logger {
 public:
  static void Msg(std::string_view /*message*/) {}
  static void ErrorMsg(std::string_view /*message*/) {}
};

}  // namespace lookwell::Utilities
