#pragma once

#include "engine/graphics/color.h"
#include "engine/tween/tween.h"

namespace lookwell {

class CanvasGroup;
class GameObject;
class Graphic;

// Each goes from the value that its target has when it begins, and ends with the target.
Tween TweenScale(GameObject& object, Vec2 end, float seconds);
Tween TweenScale(GameObject& object, float end, float seconds);
Tween TweenAnchoredPosition(GameObject& object, Vec2 end, float seconds);
Tween TweenLocalPosition(GameObject& object, Vec2 end, float seconds);
Tween TweenWorldPosition(GameObject& object, Vec2 end, float seconds);
Tween TweenSizeDelta(GameObject& object, Vec2 end, float seconds);
Tween TweenRotation(GameObject& object, float endDegrees, float seconds);
Tween TweenColor(Graphic& graphic, Color end, float seconds);
Tween TweenAlpha(Graphic& graphic, float end, float seconds);
Tween TweenAlpha(CanvasGroup& group, float end, float seconds);

// Swings the scale out by the punch and back, about `vibrato` swings a second and each weaker than
// the last. The elasticity, from 0 to 1, is how far it swings to the other side.
Tween TweenPunchScale(GameObject& object, Vec2 punch, float seconds, int vibrato, float elasticity);

}  // namespace lookwell
