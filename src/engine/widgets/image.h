#pragma once

#include "engine/graphics/sprite.h"
#include "engine/widgets/graphic.h"

namespace lookwell {

// A sprite tinted by the colour (sliced when it has a border) or, without one, a plain or rounded
// rectangle of that colour.
class Image : public Graphic {
 public:
  // From the left, from the bottom, or clockwise from twelve o'clock.
  enum class FillMethod { Horizontal, Vertical, Radial };

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(const Sprite& value);
  void SetNativeSize() { Rect().SetSize(sprite.Size()); }
  // Shows the sprite undistorted, in the middle of the rectangle.
  void SetPreserveAspect(bool value) { Object().SetVisibleValue(preserveAspect, value); }
  void SetCornerRadius(float units) { Object().SetVisibleValue(cornerRadius, units); }

  // How much of it shows, from 0 to 1. A radial fill needs a sprite.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount);
  void SetFillMethod(FillMethod method);

  void Draw(Painter& painter) const override;
  bool IsOpaque() const override;
  bool StaysInItsRectangle() const override { return true; }

 private:
  void UpdateSector();

  Sprite sprite;
  bool preserveAspect = false;
  float cornerRadius = 0;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  Sprite sector;
};

}  // namespace lookwell
