#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// What lies below its object is drawn, and takes pointers, only inside the object's rectangle.
class RectMask : public Component {
 public:
  DrawingRole RoleInDrawing() const override { return DrawingRole::Mask; }
};

}  // namespace lookwell
