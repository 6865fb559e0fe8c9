#pragma once

#include "engine/widgets/image.h"

namespace lookwell {

// A plain fill with a soft round hole where another object lies. Pointers know nothing of the hole.
class CutoutImage : public Image {
 public:
  void Draw(Painter& painter) const override;
  bool IsOpaque() const override { return false; }

  Handle<GameObject> hole;
};

}  // namespace lookwell
