#pragma once

#include "engine/widgets/image.h"

namespace lookwell {

// Switches an image between two colours.
class UpdateImageColor : public Component {
 public:
  void SetNewColor() { image->SetColor(newColor); }
  void SetStartColor() { image->SetColor(startColor); }

  Color newColor;
  Color startColor;
  Handle<Image> image;
};

}  // namespace lookwell
