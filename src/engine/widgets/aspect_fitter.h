#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// Sizes its object to a fixed shape that just fits inside its parent, or just covers it.
class AspectFitter : public Component {
 public:
  enum class Mode { Fit, Cover };

  AspectFitter(Mode mode, Vec2 shape) : mode(mode), shape(shape) {}

 private:
  void OnLayout() override;

  Mode mode;
  Vec2 shape;
};

}  // namespace lookwell
