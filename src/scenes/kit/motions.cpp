/*
 * Attaches an Animator whose function works out the object's scale, rotation or alpha from the
 * seconds passed to it. No motion keeps state between frames. PopIn and Pulse both write the
 * scale, so one object can use just one of them.
 */
#include "scenes/kit/motions.h"

#include <cmath>
#include <numbers>

#include "engine/tween/ease.h"
#include "engine/widgets/canvas_group.h"

namespace lookwell::kit {
namespace {

constexpr float kPopSeconds = 0.22f;
constexpr float kPopStartScale = 0.8f;
constexpr float kFadeSeconds = 0.12f;

}  // namespace

Animator& PopIn(GameObject& object, float delaySeconds) {
  return object.Add<Animator>([delaySeconds](GameObject& target, float seconds) {
    // With a delay of 0.2, the pop is half way at 0.31 seconds: 0.11 / 0.22 = 0.5. OutBack
    // overshoots, so the object briefly grows past its full size before it settles.
    const float t = Eased(Ease::OutBack, (seconds - delaySeconds) / kPopSeconds);
    // What waits for its turn must not show before it.
    target.Rect().SetScale(Lerp(delaySeconds > 0 ? 0 : kPopStartScale, 1.f, t));
  });
}

Animator& FadeIn(GameObject& object) {
  // The group must be there before the animation runs, which uses it without a check.
  object.Add<CanvasGroup>();
  return object.Add<Animator>([](GameObject& target, float seconds) {
    target.Get<CanvasGroup>()->SetAlpha(Eased(Ease::OutQuad, seconds / kFadeSeconds));
  });
}

Animator& Spin(GameObject& object, float secondsPerTurn) {
  return object.Add<Animator>([secondsPerTurn](GameObject& target, float seconds) {
    // The remainder keeps the angle within one turn however long it runs. The minus makes it turn
    // clockwise, and `secondsPerTurn` must not be 0.
    target.Rect().SetRotation(-360 * std::fmod(seconds / secondsPerTurn, 1.f));
  });
}

Animator& Pulse(GameObject& object, float amount, float periodSeconds) {
  return object.Add<Animator>([=](GameObject& target, float seconds) {
    const float turn = 2 * std::numbers::pi_v<float> * seconds / periodSeconds;
    // The cosine term runs from 0 to 1 and back, so the object never gets smaller than its own
    // size. With 0.07 and 1.4 it reaches 1.07 after 0.7 seconds and is back at 1 after 1.4.
    target.Rect().SetScale(1 + amount * (1 - std::cos(turn)) / 2);
  });
}

}  // namespace lookwell::kit
