/*
 * Drives the offer bubble through a repeating cycle of pause, growth, countdown and shrinking, in
 * one routine that awaits each tween in turn. With no video ready after the pause, the routine
 * ends and a load subscription takes over. Each phase announces its state and replaces the one
 * shared tween. A tap hides the bubble, asks for the video and schedules a new cycle; the reward
 * goes to the hint stock.
 */
#include "play/hints/premium_hint.h"

#include <fmt/core.h>

#include "ads/ads_controller.h"
#include "ads/providers/ad_providers.h"
#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "data/config/config_manager.h"
#include "engine/core/process_state.h"
#include "engine/core/saturating.h"
#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "play/hints/hint_bonus_controller.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

constexpr float kGrowSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;
constexpr int kCountdownSeconds = 10;
constexpr float kShownScale = 0.9f;
constexpr float kPulsedScale = 0.7f;
constexpr float kAfterLoadSeconds = 0.5f;

struct OfferEvents {
  Event<PremiumHint::ViewState> stateChanged;
  Event<> valueChanged;
};

// The predicate holds its own copy of the tween handle, so it keeps watching that tween after the
// member has been given another.
Wait EndOf(Tween tween) {
  return Until([tween] { return !tween.IsPlaying(); });
}

}  // namespace

Event<PremiumHint::ViewState>& PremiumHint::StateChanged() {
  return ProcessState<OfferEvents>().stateChanged;
}

Event<>& PremiumHint::ValueChanged() { return ProcessState<OfferEvents>().valueChanged; }

void PremiumHint::StartAppearMoment() {
  if (!ConfigManager::PremiumHintEnabled()) return;
  appearRoutine.Stop();
  videoLoaded.Cancel();
  appearRoutine = StartRoutine(AppearCycle());
}

void PremiumHint::StopAppearMoment() {
  // A bubble on its way out is let go, or it would hang half gone until its next turn.
  if (state == ViewState::Open) tween.Kill();
  appearRoutine.Stop();
  videoLoaded.Cancel();
  // Voids a restart still pending from an earlier hide, which could otherwise revive a cycle that
  // was just stopped.
  restart.Renew();
}

void PremiumHint::ResetAppearMoment() {
  if (!ConfigManager::PremiumHintEnabled()) return;
  // Set before the start, because the routine reads the delay for its first pause.
  DelayTimer = ConfigManager::PremiumHintAppearTime();
  StopAppearMoment();
  StartAppearMoment();
}

void PremiumHint::ForceHideAimation() {
  StopAppearMoment();
  // Guarded only after the stop above has renewed the lifetime; the other way round, the new
  // restart would be void at once.
  Shrink().OnComplete(restart.Guard([this] { ResetAppearMoment(); }));
}

void PremiumHint::ForceHideAimatioNoReset() {
  StopAppearMoment();
  Shrink();
}

void PremiumHint::OnCreate() {
  button->Clicked.Subscribe(*this, [this] { OnClick(); });
  // Scale 0 matches the initial Hide state and keeps the bubble out of sight until it grows.
  Rect().SetScale(0);
  SetProgress(0);
  _countText->SetText(fmt::format("+{}", ConfigManager::PremiumHintReward()));
}

void PremiumHint::OnClick() {
  AudioController::ButtonClick();
  ForceHideAimation();
  // The callback captures nothing, so paying out does not depend on this bubble still existing.
  UMAdsController::CustomRewardedVideo([] {
    AnalyticsEvents::EventPromoHintClick();
    HintBonusController::SetHintAmount(
        SaturatingAdd(HintBonusController::HintAmount(), ConfigManager::PremiumHintReward()));
    ValueChanged().Raise();
  });
}

Routine PremiumHint::AppearCycle() {
  while (true) {
    co_await Seconds(DelayTimer);
    // Asked again on every turn, since a video that was ready for the last appearance may be gone.
    if (!AdsController::IsRewardedVideoAvailable()) break;
    co_await EndOf(Grow());
    co_await EndOf(CountDown());
    co_await EndOf(Shrink());
  }
  videoLoaded = AdsController::RewardVideoProvider()->RewardedVideoLoaded.Subscribe(*this, [this] {
    // A short pause in place of the configured one, for the next appearance only. Starting also
    // cancels this subscription, so one load begins one cycle.
    DelayTimer = kAfterLoadSeconds;
    StartAppearMoment();
  });
}

Tween PremiumHint::Grow() {
  SetProgress(0);
  SetState(ViewState::Open);
  return tween = TweenScale(Object(), kShownScale, kGrowSeconds);
}

Tween PremiumHint::CountDown() {
  SetState(ViewState::Open);
  const Tween ring = Tween::Progress(*this, kCountdownSeconds, [this](float t) { SetProgress(t); });
  // Ten one-second legs last as long as the ring. Scale goes 0.9 to 0.7 and back, and an even
  // number of legs ends at 0.9; an odd countdown would end at 0.7.
  const Tween pulse =
      TweenScale(Object(), kPulsedScale, 1).SetLoops(kCountdownSeconds, Tween::Loop::Yoyo);
  return tween = Sequence(*this).Append(ring.SetEase(Ease::Linear)).Join(pulse);
}

Tween PremiumHint::Shrink() {
  // Restores the configured pause, which a video load may have shortened to half a second.
  DelayTimer = ConfigManager::PremiumHintAppearTime();
  SetState(ViewState::Hide);
  return tween = TweenScale(Object(), 0, kShrinkSeconds);
}

void PremiumHint::SetState(ViewState value) {
  // Ends whatever tween is held, so callers must set the state first and store their new tween
  // afterwards.
  tween.Kill();
  state = value;
  StateChanged().Raise(state);
}

void PremiumHint::SetProgress(float amount) { _progress->SetFillAmount(amount); }

}  // namespace lookwell
