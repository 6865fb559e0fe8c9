/*
 * Forwards an alpha value unchanged to the image's own setter.
 */
#pragma once

#include "engine/widgets/image.h"

namespace lookwell {

class ImageExtensions {
 public:
  static void SetAlpha(Image& image, float alpha) { image.SetAlpha(alpha); }
};

}  // namespace lookwell
