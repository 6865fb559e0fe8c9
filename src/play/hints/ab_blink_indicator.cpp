/*
 * Keeps the badge's label in step with the hint stock and swells the badge when the premium offer
 * has paid out. Subscriptions made at creation drive it, while the blinking itself is left to the
 * base class.
 */
#include "play/hints/ab_blink_indicator.h"

#include "engine/tween/object_tweens.h"
#include "engine/tween/tween.h"
#include "engine/widgets/text.h"
#include "play/hints/hint_bonus_controller.h"
#include "play/hints/premium_hint.h"

namespace lookwell {
namespace {

constexpr float kSwollenScale = 1.5f;
constexpr float kSwellSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void AbBlinkIndicator::ResetBlinking() {
  UpdateAmount();
  // Blinking may have been cut off in its hidden half, so the badge is shown for the rest that
  // follows.
  objectIndicator->SetActive(true);
  HintBadge::ResetBlinking();
}

void AbBlinkIndicator::UpdateAmount() {
  const int stock = HintBonusController::HintAmount();
  count->SetText(stock > 0 ? std::to_string(stock) : "AD");
}

void AbBlinkIndicator::OnCreate() {
  UpdateAmount();
  HintBonusController::OnAmountChanged().Subscribe(*this, [this] { UpdateAmount(); });
  PremiumHint::ValueChanged().Subscribe(*this, [this] { Swell(); });
  PremiumHint::StateChanged().Subscribe(*this, [this](PremiumHint::ViewState state) {
    // The offer raises Open when it grows and again when its countdown starts, so the rest begins
    // anew each time.
    if (state == PremiumHint::ViewState::Open) ResetBlinking();
  });
}

void AbBlinkIndicator::Swell() {
  Sequence(*this)
      .Append(TweenScale(*objectIndicator, kSwollenScale, kSwellSeconds))
      .Append(TweenScale(*objectIndicator, 1, kShrinkSeconds));
}

}  // namespace lookwell
