#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/widgets/graphic.h"

namespace lookwell {

// A sprite tinted by the colour (sliced when it has a border) or, without one, a plain or rounded
// rectangle of that colour.
class Image : public Graphic {
 public:
  // From the left, from the bottom, or clockwise from twelve o'clock.
  enum class FillMethod { Horizontal, Vertical, Radial };

  const Sprite& GetSprite() const;
  void SetSprite(const Sprite& value);
  // Takes the picture of that name from the resources once the image is first shown or asked for
  // its sprite, so that building a screen decodes nothing that its hidden popups show.
  void SetSpriteWhenShown(std::string resourceName);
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

 protected:
  void OnEnable() override;

 private:
  void TakeSpriteWhenShown() const;
  void UpdateSector() const;

  // Filled in from spriteWhenShown, which was its sprite from the start.
  mutable Sprite sprite;
  mutable std::string spriteWhenShown;
  bool preserveAspect = false;
  float cornerRadius = 0;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  mutable Sprite sector;
};

}  // namespace lookwell
