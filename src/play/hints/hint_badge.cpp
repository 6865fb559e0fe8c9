/*
 * Runs one blinking routine at a time. After a delay it toggles the indicator until stopped, or,
 * with neither a hint nor a video at hand, it ends and leaves a subscription that starts it again
 * once a video loads.
 */
#include "play/hints/hint_badge.h"

#include "ads/ads_controller.h"
#include "ads/providers/ad_providers.h"
#include "engine/objects/game_object.h"
#include "play/hints/hint_bonus_controller.h"

namespace lookwell {
namespace {

constexpr float kRestSeconds = 10;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void HintBadge::StartBlinking(float delay, float blinkTime) {
  // A routine or load subscription left over from before could otherwise have two loops toggling
  // one indicator.
  EndBlinking();
  blinkRoutine = StartRoutine(Blink(delay, blinkTime));
}

void HintBadge::ResetBlinking() { StartBlinking(kRestSeconds, kBlinkSeconds); }

void HintBadge::OnRewardedVideoLoaded() { StartBlinking(kBlinkSeconds, kBlinkSeconds); }

void HintBadge::EndBlinking() {
  blinkRoutine.Stop();
  videoLoaded.Cancel();
}

Routine HintBadge::Blink(float delay, float blinkTime) {
  co_await Seconds(delay);
  // Checked once, after the delay; the loop below does not look again.
  if (!AdsController::IsRewardedVideoAvailable() && !HintBonusController::isFreeHintExist()) {
    videoLoaded = AdsController::RewardVideoProvider()->RewardedVideoLoaded.Subscribe(
        *this, [this] { OnRewardedVideoLoaded(); });
    co_return;
  }
  for (bool shown = true;; shown = !shown) {
    objectIndicator->SetActive(shown);
    co_await Seconds(blinkTime);
  }
}

}  // namespace lookwell
