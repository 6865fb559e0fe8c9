#pragma once

#include <string>

#include "platform/files.h"

namespace lookwell {

// A file of tests/fixtures/saves, such as "current/cloud.dat".
inline std::string SaveSample(const std::string& name) {
  return Files::Read(LOOKWELL_TESTS_DIR "/fixtures/saves/" + name);
}

}  // namespace lookwell
