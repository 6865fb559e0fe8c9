/*
 * Draws a sprite or a plain shape, cut down to its fill amount. A sprite may be pending as a
 * resource name, which enabling the image or asking for its sprite turns into the real one. A
 * radial fill draws from a cached sector bitmap, so whatever changes the sprite, method or amount
 * has to refresh it through UpdateSector.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/painter.h"
#include "engine/graphics/shapes.h"
#include "engine/resources.h"

namespace lookwell {
namespace {

// Each step of a radial fill is a new bitmap, so it moves no finer than the eye can follow.
constexpr float kSectorSteps = 120;

}  // namespace

const Sprite& Image::GetSprite() const {
  TakeSpriteWhenShown();
  return sprite;
}

// Dropping the pending name keeps a later enable from replacing this sprite.
void Image::SetSprite(const Sprite& value) {
  spriteWhenShown.clear();
  Object().SetVisibleValue(sprite, value);
  UpdateSector();
}

void Image::SetSpriteWhenShown(std::string resourceName) {
  // A running image has its OnEnable behind it, so it loads at once.
  if (IsRunning()) return SetSprite(Resources::LoadSprite(resourceName));
  spriteWhenShown = std::move(resourceName);
  sprite = {};
  UpdateSector();
}

void Image::OnEnable() { TakeSpriteWhenShown(); }

void Image::TakeSpriteWhenShown() const {
  if (spriteWhenShown.empty()) return;
  // Emptying the name makes the load happen once.
  sprite = Resources::LoadSprite(std::exchange(spriteWhenShown, {}));
  UpdateSector();
}

void Image::SetFillAmount(float amount) {
  const float before = fillAmount;
  Object().SetVisibleValue(fillAmount, std::clamp(amount, 0.f, 1.f));
  // Going from 0.502 to 0.505 stays in step 61 of 120, so the bitmap is kept.
  if (std::ceil(before * kSectorSteps) != std::ceil(fillAmount * kSectorSteps)) UpdateSector();
}

void Image::SetFillMethod(FillMethod method) {
  Object().SetVisibleValue(fillMethod, method);
  UpdateSector();
}

void Image::UpdateSector() const {
  // Rounding up keeps the smallest fill above 0 visible as one step.
  const float amount = std::ceil(fillAmount * kSectorSteps) / kSectorSteps;
  sector = fillMethod == FillMethod::Radial ? SectorOf(sprite, amount) : Sprite();
}

bool Image::IsOpaque() const {
  if (color.a < 1 || fillAmount < 1) return false;
  // Preserving the aspect can leave bare strips, and rounding leaves bare corners.
  return sprite ? sprite.bitmap->isOpaque && !preserveAspect : cornerRadius == 0;
}

void Image::Draw(Painter& painter) const {
  Box box = painter.Bounds();
  if (sprite && preserveAspect) {
    const Vec2 ratio = box.Size() / sprite.Size();
    box = Box::Around(box.Center(), sprite.Size() * std::min(ratio.x, ratio.y));
  }
  if (sector) return painter.DrawSprite(sector, box, color);

  const Vec2 part = fillMethod == FillMethod::Vertical ? Vec2(1, fillAmount) : Vec2(fillAmount, 1);
  if (fillAmount < 1) box.max = box.min + box.Size() * part;
  if (!sprite) {
    painter.FillRounded(box, cornerRadius, color);
  } else if (sprite.borderPixels > 0) {
    painter.DrawSliced(sprite, box, color);
  } else {
    // The sprite is cropped by the same part as the box, so it is not squeezed.
    painter.DrawSprite(sprite, box, color, {{0, 0}, part});
  }
}

}  // namespace lookwell
