#pragma once

namespace lookwell {

// How a level ended.
struct LevelResult {
  int Level = 0;
  int Found = 0;
  int From = 0;
  int Stars = 0;
};

}  // namespace lookwell
