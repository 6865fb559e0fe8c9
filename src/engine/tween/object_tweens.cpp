/*
 * Builds tweens for common properties by giving Tween a getter, a setter and an end value. Rect
 * properties go through TweenRect, while graphics and canvas groups bring their own lambdas; the
 * punch computes its own curve instead. The target is passed as the owner each time, and the
 * lambdas hold it by bare pointer or reference, so they rely on the tween stopping when the owner
 * dies.
 */
#include "engine/tween/object_tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace lookwell {
namespace {

// The getter and setter are member pointers, so one body serves each property whose two accessors
// agree on T.
template <class T>
Tween TweenRect(GameObject& object, T (RectTransform::*get)() const,
                RectTransform& (RectTransform::*set)(T), T end, float seconds) {
  RectTransform* rect = &object.Rect();
  return Tween::To(
      object, [=] { return (rect->*get)(); }, [=](T value) { (rect->*set)(value); }, end, seconds);
}

}  // namespace

Tween TweenScale(GameObject& object, Vec2 end, float seconds) {
  return TweenRect<Vec2>(object, &RectTransform::Scale, &RectTransform::SetScale, end, seconds);
}

Tween TweenScale(GameObject& object, float end, float seconds) {
  return TweenScale(object, Vec2(end), seconds);
}

Tween TweenAnchoredPosition(GameObject& object, Vec2 end, float seconds) {
  return TweenRect(object, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                   end, seconds);
}

Tween TweenLocalPosition(GameObject& object, Vec2 end, float seconds) {
  return TweenRect(object, &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, end,
                   seconds);
}

Tween TweenWorldPosition(GameObject& object, Vec2 end, float seconds) {
  return TweenRect(object, &RectTransform::WorldPosition, &RectTransform::SetWorldPosition, end,
                   seconds);
}

Tween TweenSizeDelta(GameObject& object, Vec2 end, float seconds) {
  return TweenRect(object, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

Tween TweenRotation(GameObject& object, float endDegrees, float seconds) {
  return TweenRect(object, &RectTransform::Rotation, &RectTransform::SetRotation, endDegrees,
                   seconds);
}

Tween TweenColor(Graphic& graphic, Color end, float seconds) {
  return Tween::To(
      graphic, [&graphic] { return graphic.GetColor(); },
      [&graphic](Color color) { graphic.SetColor(color); }, end, seconds);
}

Tween TweenAlpha(Graphic& graphic, float end, float seconds) {
  return Tween::To(
      graphic, [&graphic] { return graphic.GetColor().a; },
      [&graphic](float alpha) { graphic.SetAlpha(alpha); }, end, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float end, float seconds) {
  return Tween::To(
      group, [&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); },
      end, seconds);
}

// Each swing is half a sine wave, shrinking as t nears 1. With vibrato 10 over 0.5 s there are 5
// swings: at t = 0.1 the scale is off by 0.9 of the punch, and at t = 0.3 by 0.7 the other way,
// times the elasticity.
Tween TweenPunchScale(GameObject& object, Vec2 punch, float seconds, int vibrato,
                      float elasticity) {
  // At least one, or a short punch would round down to no swing at all.
  const int swings = std::max(1, static_cast<int>(vibrato * seconds));
  auto step = [=, &object, rest = std::optional<Vec2>()](float t) mutable {
    // Read at the first step rather than at creation, so a punch that waits in a sequence starts
    // from the scale of that moment. Later loops reuse it.
    if (!rest) rest = object.Rect().Scale();
    t = std::clamp(t, 0.f, 1.f);
    const float wave = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t);
    object.Rect().SetScale(*rest + punch * (wave < 0 ? wave * elasticity : wave));
  };
  // The default ease, OutQuad, would crowd the swings towards the start.
  return Tween::Progress(object, seconds, step).SetEase(Ease::Linear);
}

}  // namespace lookwell
