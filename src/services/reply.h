#pragma once

#include <string>

namespace lookwell::services {

// What a local service answers.
struct Reply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

}  // namespace lookwell::services
