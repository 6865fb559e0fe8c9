#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// Lines up its active children, rightwards or downwards, at the sizes that they have, each in the
// middle of the other axis.
class LinearLayout : public Component {
 public:
  enum class Direction { Row, Column };

  Direction direction = Direction::Row;
  float spacing = 0;
  // Before the first child and after the last.
  float padding = 0;
  // Where the line lies when there is room to spare: 0 at the start, 1 at the end.
  float alignment = 0.5f;
  // Gives its own object the line's length.
  bool fitsContent = false;

 private:
  void OnLayout() override;
};

}  // namespace lookwell
