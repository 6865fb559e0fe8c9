/*
 * Sizes the level's picture to cover its parent and keeps the items' container in step with it,
 * and passes taps on from the touch area.
 */
#include "play/views/level_view.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/widgets/image.h"
#include "play/gestures/touch_area.h"

namespace lookwell {

void LevelView::Init(const Sprite& backSprite) {
  levelImage->SetSprite(backSprite);
  OnLayout();
}

void LevelView::OnCreate() {
  touchArea->Click.Subscribe(*this, [this](Vec2 position) { Click.Raise(position); });
}

void LevelView::OnLayout() {
  // A layout can come before Init has given the picture.
  if (!levelImage->GetSprite()) return;
  const Vec2 pixels = levelImage->GetSprite().Size();
  const Vec2 fits = Object().Parent()->Rect().Size() / pixels;
  // The larger ratio covers both axes: a 1000 by 1000 picture in a 1000 by 2000 parent is scaled
  // by 2 and overhangs at the sides.
  const float unitsPerPixel = std::max(fits.x, fits.y);
  Rect().SetSizeDelta(pixels * unitsPerPixel);
  itemsContainer->Rect().SetSizeDelta(pixels).SetScale(unitsPerPixel);
}

}  // namespace lookwell
