#pragma once

#include <string>

#include "support/zip_bytes.h"

namespace lookwell {

// A bundle of one item, whose pictures only the blank decoder of the test host accepts.
inline std::string LevelBundle(const std::string& name) {
  return ZipBytes(
      {{"picture", "pixels"}, {"Bundle.asset", R"({"type": "LevelData", "name": ")" + name + R"(",
                      "background": "picture",
                      "items": [{"id": "key", "spriteLevel": "picture", "spriteUi": "picture"}]})"}});
}

}  // namespace lookwell
