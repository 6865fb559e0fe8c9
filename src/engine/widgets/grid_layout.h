#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// Puts its active children into equal cells, row by row from the top, centred across its width.
class GridLayout : public Component {
 public:
  int columns = 1;
  Vec2 cellSize{120};
  Vec2 spacing{0};
  // Above the first row and below the last.
  float padding = 0;
  // Gives its own object the grid's height.
  bool fitsContent = false;

 private:
  void OnLayout() override;
};

}  // namespace lookwell
