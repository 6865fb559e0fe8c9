#pragma once

#include <string>

namespace lookwell::studio {

struct Theme;

// All that decides what a level looks like.
struct Recipe {
  const Theme* theme = nullptr;
  std::string seed;
  // From 0, large objects in plain view, to 1.
  double difficulty = 0;
  int itemCount = 15;
  // When set, every item is a copy of this emoji.
  char32_t copiesOf = 0;
  // A large picture holds twice as much, to be searched by zooming.
  bool large = false;
};

}  // namespace lookwell::studio
