/*
 * Decides when an interstitial may interrupt play and remembers what that decision needs.
 * CanShowInter looks up the rule for a reason, and most rules compare the current level with
 * remote settings or advance a counter in the shared PacingState. The two show methods don't
 * consult those rules; they hand the request to UMAdsController, one of them after a time check. A
 * preference is written before an interstitial shows and deleted when it is hidden, so a marker
 * found by Init's callback tells that the last run ended in between.
 */
#include "ads/ads_manager.h"

#include <optional>

#include "ads/ads_controller.h"
#include "ads/loyal_users_ads.h"
#include "ads/start_counter.h"
#include "ads/um_ads_controller.h"
#include "data/config/config_manager.h"
#include "engine/core/log.h"
#include "engine/core/parse_integer.h"
#include "engine/core/process_state.h"
#include "engine/core/saturating.h"
#include "engine/time/clock.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

struct PacingState : Lifetime {
  // Normal and event starts are counted apart, so playing one doesn't bring the other's
  // interstitial nearer.
  StartCounter showinter;
  StartCounter showinterEvent;
  int dailyStageInterIndex = 0;
  // The last run ended on an interstitial a moment ago, so the player still owes one.
  bool wasClosedOnInter = false;
  std::function<int()> currentLevelFunc = [] { return 1; };
  std::function<int()> currentLevelEventFunc = [] { return 1; };
  // When the last time-gated interstitial ended.
  std::optional<DateTime> lastDateInterTimeInterval;
};

PacingState& State() { return ProcessState<PacingState>(); }

const FirebaseData& Remote() { return ConfigManager::FirebaseConfig().Data(); }

// A time in the future counts too.
bool IsWithin(std::int64_t utcTicks, int seconds) {
  // With 30 seconds, a time 29 seconds ago is within and one exactly 30 seconds ago is not.
  return utcTicks > Clock::UtcNow().Ticks() - seconds * DateTime::kTicksPerSecond;
}

// Loyal players leave before the counter moves, and loyalty goes by the normal level even for an
// event start. For others the start is counted before the level check, so starts on early levels
// count too, while TakeIfDue is reached only past InterStartIndex.
bool StartRule(StartCounter& counter, int level) {
  if (LoyalUsersAds::IsUserLoyal()) return LoyalUsersAds::CanShowInterForLoyal();
  counter.Count();
  return level > Remote().InterStartIndex && counter.TakeIfDue(Remote().InterShowInterval);
}

bool RestartRule(int level) {
  return level > Remote().InterStartIndex && Remote().ShowInterOnRestart;
}

bool AllFoundRule(int level) {
  if (LoyalUsersAds::IsUserLoyal()) return LoyalUsersAds::CanShowInterForLoyal();
  return level > Remote().InterStartIndex;
}

void CountDailyStage() {
  int& index = State().dailyStageInterIndex;
  index = SaturatingAdd(index, 1);
}

// With an interval of 3, the first two stages are refused and the third is allowed and sets the
// index back to 0. The stage is counted before the comparison, so an interval of 1 or less allows
// every one.
bool DailyStageRule() {
  CountDailyStage();
  if (State().dailyStageInterIndex < Remote().ShowInterAfterDailyInterval) return false;
  State().dailyStageInterIndex = 0;
  return true;
}

bool RuleAllows(InterstitialReason reason) {
  using enum InterstitialReason;
  const int level = AdsManager::CurrentLevel();
  switch (reason) {
    case StartNormal: return StartRule(State().showinter, level);
    case StartEvent: return StartRule(State().showinterEvent, AdsManager::CurrentLevelEvent());
    case RestartNormal:
    case RestartDaily: return RestartRule(level);
    case RestartEvent: return RestartRule(AdsManager::CurrentLevelEvent());
    // The level is lowered by one, so this reason begins a level later than RestartNormal: with
    // InterStartIndex 5, at level 7 instead of 6.
    case AlwaysRestartNormal: Log::Error("{}", level); return RestartRule(level - 1);
    case CompletedDailyStage: return DailyStageRule();
    case AppLaunch: return LoyalUsersAds::CanShowOnStart();
    case AllFoundItems: return AllFoundRule(level);
    case EndDaily:
    case Always:
    case AlwaysRestartDaily:
    case AllFoundItemsDaily: return true;
    case Undefined:
    case StartBonus:
    case StartDaily: break;
  }
  return false;
}

// A missing or unreadable marker leaves the flag as it is. With an interval of 60, a marker 20
// seconds old sets it and one 90 seconds old clears it.
void CheckRelaunchMarker() {
  const auto ticks = ParseInteger(Preferences::GetString(AdsManager::ADS_PAUSED_FROM_INTER));
  if (ticks) State().wasClosedOnInter = IsWithin(*ticks, Remote().ShowInterOnRestartInterval);
}

void OnInterstitialWillShow(InterstitialReason) {
  State().wasClosedOnInter = false;
  // Saved at once, because the marker has to outlive a process that ends while the ad is up.
  Preferences::SetString(AdsManager::ADS_PAUSED_FROM_INTER,
                         std::to_string(Clock::UtcNow().Ticks()));
  Preferences::Save();
}

void OnInterstitialHidden() {
  Preferences::DeleteKey(AdsManager::ADS_PAUSED_FROM_INTER);
  Preferences::Save();
}

void OnAdsControllerInited() {
  AdsController::InterstitialWillShow().Subscribe(State(), OnInterstitialWillShow);
  AdsController::InterstitialHidden().Subscribe(State(), OnInterstitialHidden);
  // Must run before the next interstitial, which overwrites the last run's marker with its own
  // start.
  CheckRelaunchMarker();
}

}  // namespace

void AdsManager::Init(std::function<int()> currentLevel, std::function<int()> currentLevelEvent) {
  // Calling an empty std::function throws, so one is never stored.
  if (currentLevel) State().currentLevelFunc = std::move(currentLevel);
  if (currentLevelEvent) State().currentLevelEventFunc = std::move(currentLevelEvent);
  AdsController::WhenInited(State(), OnAdsControllerInited);
}

int AdsManager::CurrentLevel() { return State().currentLevelFunc(); }

int AdsManager::CurrentLevelEvent() { return State().currentLevelEventFunc(); }

void AdsManager::ShowInterTimeInterval(InterstitialReason reason, Action complete) {
  const auto& last = State().lastDateInterTimeInterval;
  // With an interval of 60, a request 59 seconds after the last one ended completes at once
  // without an ad.
  if (last && IsWithin(last->Ticks(), Remote().InterTimeInterval)) {
    if (complete) complete();
    return;
  }
  const auto showed = [](bool wasShown) {
    // An attempt that showed nothing doesn't start the interval anew.
    if (wasShown) State().lastDateInterTimeInterval = Clock::UtcNow();
  };
  UMAdsController::instance()->ShowNonRewardedVideoMethod(std::move(complete), showed, reason);
}

// Neither checks the time interval nor restarts it.
void AdsManager::ShowInter(InterstitialReason reason, Action complete) {
  UMAdsController::instance()->ShowNonRewardedVideoMethod(std::move(complete), {}, reason);
}

bool AdsManager::CanShowInter(InterstitialReason reason) {
  // The rule is asked first so that its counter moves even when an interstitial is owed. The debt
  // overrides any refusal and lasts until an interstitial is about to show.
  return RuleAllows(reason) || State().wasClosedOnInter;
}

void AdsManager::InterNotAvailable(InterstitialReason reason) {
  // The stage counts without a decision or a reset: after two such reports, an interval of 3 is
  // met by the next CanShowInter.
  if (reason == InterstitialReason::CompletedDailyStage) CountDailyStage();
  if (reason == InterstitialReason::StartNormal) State().showinter.Count();
}

}  // namespace lookwell
