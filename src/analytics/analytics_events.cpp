/*
 * Turns moments of play into named events and hands them to the SDKs, the back end and the
 * dispatcher. An operation usually checks a guard first, such as IsAvailable or the game mode,
 * then gathers parameters from DataController, ConfigManager or a preference counter, and sends
 * last. The guards lean on FacadeState: OnStart asks for the connection flag, and the daily and
 * bonus code connect the sources that LevelParam reads. While the flag is false, events that need
 * a connection are dropped, not queued.
 */
#include "analytics/analytics_events.h"

#include <algorithm>

#include "analytics/analytics.h"
#include "analytics/event_receivers.h"
#include "content/level/built_in_levels.h"
#include "data/backend/firebase_manager.h"
#include "data/backend/internet_connection_controller.h"
#include "data/config/config_manager.h"
#include "data/daily/daily_challenge_data.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/objects/game_object.h"
#include "engine/time/time.h"
#include "platform/ads/ad_info.h"
#include "platform/device.h"

namespace lookwell {
namespace {

using namespace EventReceivers;

// Lists each level up to 30 and then only a few: 50 comes straight after 30, so 31 to 49 are no
// milestones.
constexpr int kLevelMilestones[] = {1,  2,  3,  4,  5,  6,  7,   8,   9,   10,  11,  12, 13,
                                    14, 15, 16, 17, 18, 19, 20,  21,  22,  23,  24,  25, 26,
                                    27, 28, 29, 30, 50, 80, 100, 200, 275, 300, 400, 500};
// AppsFlyerEventEndLevel looks for an exact match, so 5 and 10 are reported while 6 to 9 are not.
constexpr int kAttributionLevelMilestones[] = {1, 2, 3, 4, 5, 10, 15, 100, 200, 350};
constexpr int kFullScreenAdMilestones[] = {5, 10, 15, 20};

// Both sources start as real functions because LevelParam calls them unchecked, and calling an
// empty std::function throws.
struct FacadeState {
  Handle<AnalyticsEvents> instance;
  bool isInternetConnection = false;
  std::function<DailyLevel()> selectedDailyLevel = [] { return DailyLevel(); };
  std::function<int()> selectedBonusMonth = [] { return 0; };
};

FacadeState& State() { return ProcessState<FacadeState>(); }

// Answers false for each mode while there is no DataController, so code behind a mode check may
// dereference Instance().
bool IsMode(DataController::GameModeType mode) {
  return DataController::Instance() && DataController::Instance()->GameMode == mode;
}

// Looser than IsAvailable in that the back end is not asked about, yet stricter in that bonus
// levels are shut out.
bool IsOnlineInNormalOrDaily() {
  return State().isInternetConnection &&
         (AnalyticsEvents::IsNormalLevel() || AnalyticsEvents::IsDailyLevel());
}

EventParameters BackendLevel() {
  return {{kLevel, AnalyticsEvents::CurrentLevel()},
          {kLevelName, AnalyticsEvents::CurrentLevelName()}};
}

// Keeps the keys and turns each value into text, so a numeric duration reaches its receiver as a
// string.
EventParameters AsTexts(const EventParameters& param) {
  EventParameters texts;
  for (const auto& [key, value] : param) texts.Set(key, ToString(value));
  return texts;
}

// Builds a copy whose keys end in a blank, "Date" becoming "Date ", for receivers that know the
// event by those keys.
EventParameters WithTrailingBlanks(const EventParameters& param) {
  EventParameters padded;
  for (const auto& [key, value] : param) padded.Set(key + " ", value);
  return padded;
}

// The guard comes before Advance, so calls made while unavailable are not counted. The count goes
// out under the counter's own key, and for the back end under kLevel: a count of 3 from Hint is
// sent as Hint = 3 and as kLevel = 3.
void SendCounter(const char* name, PreferenceCounter counter) {
  if (!AnalyticsEvents::IsAvailable()) return;
  const int count = counter.Advance();
  Log::Info("[Analytics*] |  || {} || {} || {}", name, counter.key, count);
  ToAll(name, {{counter.key, count}}, {{kLevel, count}});
}

// Advances the counter only while available, and on each such call, whether or not the new count
// turns out to be a milestone.
void SendCountedMilestone(const char* pattern, PreferenceCounter counter) {
  if (AnalyticsEvents::IsAvailable()) MilestoneToAll(pattern, counter.Advance());
}

// Goes to the back end and the dispatcher without parameters; the second SDK is left out.
void SendTrouble(const char* name) {
  if (!AnalyticsEvents::IsAvailable()) return;
  Log::Info("{}", name);
  ToBackend(name);
  Analytics::SendCustomEvent(name);
}

// Needs the connection flag but not the back end. An exception derived from std::exception ends in
// the log, so callers go on; receivers that come later inside the same send are then skipped.
void SendOnlineCatching(const std::function<void()>& send) {
  if (!State().isInternetConnection) return;
  try {
    send();
  } catch (const std::exception& error) {
    Log::Info("Error send CustomEvent {}", error.what());
  }
}

// Logs and sends the completion to both SDKs, and answers its parameters.
EventParameters SendDailyCompletedToSdks() {
  // Dereferenced unchecked: callers must have seen IsDailyLevel return true, which implies an
  // instance.
  const DataController& run = *DataController::Instance();
  Log::Info("[Analytics] EventStartDaily + Date {} + Stage {} + Time{}", run.DailyLevelDate,
            run.DailyStageNumber, SecondsInScene());
  const EventParameters param{
      {"Date", run.DailyLevelDate}, {"Stage", run.DailyStageNumber}, {"Time", SecondsInScene()}};
  ToSecondSdk("DailyChallengeCompleted", param);
  // The back end gets the keys "Date ", "Stage " and "Time ", while the second SDK and the
  // returned parameters keep them without the blank.
  ToBackend("DailyChallengeCompleted", WithTrailingBlanks(param));
  return param;
}

}  // namespace

// The first component registers itself and survives scene changes; a later one finds the instance
// taken and destroys itself before asking about the connection. The flag is written only by this
// callback, which captures nothing and so does not depend on the component.
void AnalyticsEvents::OnStart() {
  if (State().instance) return Object().Destroy();
  State().instance = *this;
  Object().KeepAcrossScenes();
  InternetConnectionController::Instance().CheckConnection(
      [](bool connected) { State().isInternetConnection = connected; });
}

// The function is kept and called anew by each LevelParam in daily mode, so whatever it captures
// must stay valid. Connecting again replaces the earlier source.
void AnalyticsEvents::ConnectSelectedDailyLevel(std::function<DailyLevel()> selectedLevel) {
  State().selectedDailyLevel = std::move(selectedLevel);
}

void AnalyticsEvents::ConnectSelectedBonusMonth(std::function<int()> selectedMonth) {
  State().selectedBonusMonth = std::move(selectedMonth);
}

bool AnalyticsEvents::isInternetConnection() { return State().isInternetConnection; }
bool AnalyticsEvents::IsAvailable() {
  return FirebaseManager::isAvailable() && isInternetConnection();
}
bool AnalyticsEvents::IsNormalLevel() { return IsMode(DataController::GameModeType::Normal); }
bool AnalyticsEvents::IsDailyLevel() { return IsMode(DataController::GameModeType::Daily); }
bool AnalyticsEvents::IsBonusLevel() { return IsMode(DataController::GameModeType::Bonus); }
int AnalyticsEvents::CurrentLevel() { return DataController::Data().LevelNumber(); }

// Built-in levels share one fixed name, and the level order is asked only for the others.
std::string AnalyticsEvents::CurrentLevelName() {
  if (BuiltInLevels::Contains(CurrentLevel())) return "BuiltIn";
  return ConfigManager::LevelOrderConfig().GetPath(CurrentLevel());
}

// The daily challenge is tested first. Otherwise the text is a bare number, so bonus month 7 and
// normal level 7 both read "7" and only the event tells them apart.
std::string AnalyticsEvents::LevelParam() {
  if (IsDailyLevel()) {
    const DailyLevel level = State().selectedDailyLevel();
    return fmt::format("{}-{}-{}/{}", level.Day, level.Month, level.Year,
                       level.InfoModel.CompletedStages);
  }
  return std::to_string(IsBonusLevel() ? State().selectedBonusMonth() : CurrentLevel());
}

// A normal restart reports the level before the current one, whatever the mode: with
// CurrentLevel() at 12 the result is "11".
std::string AnalyticsEvents::LevelParam(InterstitialReason reason) {
  return reason == InterstitialReason::RestartNormal ? std::to_string(CurrentLevel() - 1)
                                                     : LevelParam();
}

// Asks only for the back end, so it can go out before the connection check has answered.
void AnalyticsEvents::CohortName() {
  if (!FirebaseManager::isAvailable()) return;
  ToAll("cohort_name", {{"cohort_name", ConfigManager::FirebaseConfig().CohortName()}});
}

void AnalyticsEvents::EventFetchRemoteConfig(const std::string& nameEvent) {
  if (!IsAvailable() || Device::Current().kind == DeviceKind::Editor) return;
  ToAll(nameEvent, {{"Time", static_cast<float>(Time::Real())}});
}

// The receivers are called one by one because the back end knows this event by another name,
// kLevelStartEvent, and with its own keys.
void AnalyticsEvents::EventStartLevel() {
  if (!IsAvailable() || !IsNormalLevel()) return;
  const EventParameters param{{"Level", CurrentLevel()}, {"Name", CurrentLevelName()}};
  ToSecondSdk("LevelStarted", param);
  ToBackend(kLevelStartEvent, BackendLevel());
  Analytics::SendCustomEvent("LevelStarted", param);
}

// Follows the pattern of EventStartLevel, with the seconds in the scene added to both sets of
// parameters.
void AnalyticsEvents::EventLevelComplete() {
  if (!IsAvailable() || !IsNormalLevel()) return;
  const EventParameters param{
      {"Level", CurrentLevel()}, {"Name", CurrentLevelName()}, {"Time", SecondsInScene()}};
  EventParameters backendParam = BackendLevel();
  backendParam.Set("Time", SecondsInScene());
  ToSecondSdk("LevelAchieved", param);
  ToBackend(kLevelEndEvent, backendParam);
  Analytics::SendCustomEvent("LevelAchieved", param);
}

// The path is looked up for the level passed in, whereas CurrentLevelName would answer for the
// saved level number.
void AnalyticsEvents::EventLevelRestart(int currentLevel) {
  if (!IsAvailable() || !IsNormalLevel()) return;
  const std::string name = ConfigManager::LevelOrderConfig().GetPath(currentLevel);
  ToAll("LevelRestart", {{"Level", currentLevel}, {"Name", name}}, BackendLevel());
}

void AnalyticsEvents::EventLevel_N_started(int level) {
  if (IsAvailable()) MilestoneToAll("Level_{0}_started", level, kLevelMilestones);
}

void AnalyticsEvents::EventLevel_N_completed(int level) {
  if (IsAvailable()) MilestoneToAll("Level_{0}_completed", level, kLevelMilestones);
}

// Here the blanks belong to the shared keys, so they are not limited to the back end as in the
// completion event.
void AnalyticsEvents::EventStartDaily() {
  if (!IsAvailable() || !IsDailyLevel()) return;
  const DataController& run = *DataController::Instance();
  Log::Info("[Analytics] EventStartDaily + Date {} + Stage {}", run.DailyLevelDate,
            run.DailyStageNumber);
  ToAll("DailyChallengeStarted", {{"Date ", run.DailyLevelDate}, {"Stage ", run.DailyStageNumber}});
}

void AnalyticsEvents::EventCompleteDaily() {
  if (!IsAvailable() || !IsDailyLevel()) return;
  Analytics::SendCustomEvent("DailyChallengeCompleted", SendDailyCompletedToSdks());
}

// Unlike the form without arguments, this one does not hand the completion to the dispatcher. The
// month's event follows only if the bonus level of that year and month is available.
void AnalyticsEvents::EventCompleteDaily(const DailyLevel& levelData) {
  if (!IsAvailable() || !IsDailyLevel()) return;
  SendDailyCompletedToSdks();
  if (DailyChallengeData::Current().GetBonusLevel(levelData.Year, levelData.Month).Available) {
    EventCompleteMonth(levelData.Month);
  }
}

void AnalyticsEvents::EventEndBonusLevel(int month, int found) {
  if (!IsAvailable() || !IsBonusLevel()) return;
  const EventParameters param{{"Month", month}, {"Time", SecondsInScene()}, {"Differences", found}};
  ToAll("BonusMonthDone", param, WithTrailingBlanks(param));
}

// The two BonusLevel events check neither mode nor connection, only the back end, and take the
// month as text.
void AnalyticsEvents::BonusLevelStarted(const std::string& number) {
  if (FirebaseManager::isAvailable()) ToAll("BonusLevelStarted", {{"Month", number}});
}

void AnalyticsEvents::BonusLevelCompleted(const std::string& number, int countObjects) {
  if (!FirebaseManager::isAvailable()) return;
  ToAll("BonusLevelCompleted",
        {{"Month", number}, {"Differences", countObjects}, {"Time", SecondsInScene()}});
}

// The back end receives just these four keys, as text; anything else in the parameters goes only
// to the other receivers.
void AnalyticsEvents::GameFreeHintUsed(const EventParameters& param) {
  if (!IsOnlineInNormalOrDaily()) return;
  EventParameters backendParam;
  for (const char* key : {"Found", "Level", "Name", "Time"})
    backendParam.Set(key, ToString(param.Get(key)));
  ToAll("Game_Free_Hint_Used", param, backendParam);
}

void AnalyticsEvents::EventPromoHintClick() {
  if (!isInternetConnection()) return;
  ToSecondSdk("Promo_hint_used");
  Analytics::SendCustomEvent("Promo_hint_used");
}

// The counter serves as a lasting flag: 0 means not yet reported. It is set only once the device
// is known to be online, so a zoom made offline leaves the event open for a later one.
void AnalyticsEvents::EventZoomActivated() {
  if (ZoomActivated.Value() != 0 || !isInternetConnection()) return;
  ZoomActivated.SetValue(1);
  Log::Error("[Pinch] Level {} ", CurrentLevel());
  ToSecondSdk("ZoomActivated", {{"Level", CurrentLevel()}});
}

void AnalyticsEvents::EventInterstitial(InterstitialReason reason) {
  if (!IsAvailable()) return;
  const std::string level = LevelParam(reason);
  ToAll("InterstitialShown", {{"Level", level}, {"Reason", ToString(reason)}}, {{kLevel, level}});
}

// Sends without asking for back end or connection first. The back end gets all four values as
// text, the duration included.
void AnalyticsEvents::IncorrectInter(double interstitialTime, const AdInfo& adInfo) {
  const EventParameters param{{"duration", interstitialTime},
                              {"adUnitIdentifier", adInfo.adUnitIdentifier},
                              {"networkName", adInfo.networkName},
                              {"creativeIdentifier", adInfo.creativeIdentifier}};
  ToAll("Incorrect_Inter", param, AsTexts(param));
}

// Shares its event name with EventRewardedAdditTime but carries the level in play, where that one
// carries a count.
void AnalyticsEvents::EventRewardedShownPlusTime() {
  if (!IsOnlineInNormalOrDaily()) return;
  ToAll("RewardedAdditTime", {{"Level", LevelParam()}}, {{kLevel, LevelParam()}});
}

void AnalyticsEvents::EventRewardedBonus() {
  if (!IsAvailable()) return;
  const EventParameters param{{"Level", LevelParam()}};
  ToSecondSdk("RewardedBonusLevel", param);
  Analytics::SendCustomEvent("RewardedBonusLevel", param);
}

// The event name and the counter differ: this total is kept under "Hint", while the "RewardedHint"
// counter belongs to RewardedHint_N. The three operations below are paired in the same way, so
// swapping counters would mix two totals.
void AnalyticsEvents::EventRewardedHint() { SendCounter("RewardedHint", Hint); }
void AnalyticsEvents::EventRewardedAdditTime() { SendCounter("RewardedAdditTime", AdditTime); }
void AnalyticsEvents::EventRewardedDailyHint() { SendCounter("RewardedDailyHint", DailyHint); }

void AnalyticsEvents::EventRewardedDailyAdditTime() {
  SendCounter("RewardedDailyAdditTime", DailyAdditTime);
}

void AnalyticsEvents::RewardedHint_N() { SendCountedMilestone("RewardedHint_{0}", RewardedHint); }

void AnalyticsEvents::EventRewardedAdditTime_N() {
  SendCountedMilestone("RewardedAdditTime_{0}", RewardedAdditTime);
}

void AnalyticsEvents::EventRewardedDailyAdditTime_N() {
  SendCountedMilestone("RewardedDailyAdditTime_{0}", RewardedDailyAdditTime);
}

void AnalyticsEvents::EventAds_RewardedReward_N() {
  SendCountedMilestone("Ads_RewardedReward_{0}", RewardedReward);
}

void AnalyticsEvents::EventNoInternet() {
  if (IsAvailable()) ToAll("No_Internet_Shown");
}

void AnalyticsEvents::EventNoLevelAvailable() { SendTrouble("EventNoLevelAvailable"); }
// Reported under a name that differs from the method's.
void AnalyticsEvents::EventNoRewardedAvailable() { SendTrouble("EventNoRewardedAds"); }
void AnalyticsEvents::EventStorageIsFull() { SendTrouble("EventStorageIsFull"); }

// Each call while available is counted, and only milestones are sent. The name doubles as the
// parameter's key: a count of 10 gives "full_screen_ads10" with the value "10".
void AnalyticsEvents::AppsFlyerEvent() {
  if (!IsAvailable()) return;
  constexpr char kPattern[] = "full_screen_ads{0}";
  const int count = AF_fullScreenAd.Advance();
  if (!IsMilestone(kPattern, count, kFullScreenAdMilestones)) return;
  const std::string name = fmt::format(fmt::runtime(kPattern), count);
  ToAttribution(name, {{name, std::to_string(count)}});
}

// Level 5 gives "level 5 achieved" with "level achieved" = "5". No availability is checked here.
void AnalyticsEvents::AppsFlyerEventEndLevel(int level) {
  if (std::ranges::count(kAttributionLevelMilestones, level) == 0) return;
  ToAttribution(fmt::format("level {} achieved", level),
                {{"level achieved", std::to_string(level)}});
}

// Compares for equality, so the caller has to report the exact totals 200 and 300; 201 sends
// nothing.
void AnalyticsEvents::AppsflyerLookwellFounded(int foundedLookwellCount) {
  if (foundedLookwellCount == 200) ToAttribution("object_200_found");
  if (foundedLookwellCount == 300) ToAttribution("object_300_found");
}

void AnalyticsEvents::CustomEvent(const std::string& name) {
  SendOnlineCatching([&] { ToAll(name); });
}

// FirebaseCustomEvent covers the back end and accounts for one of the two dispatcher calls.
void AnalyticsEvents::CustomEvent(const std::string& name, const EventParameters& param) {
  if (!IsAvailable()) return;
  ToSecondSdk(name, param);
  FirebaseCustomEvent(name, param);
  Analytics::SendCustomEvent(name, param);
}

// The dispatcher comes first, so if it throws, the second SDK is not reached and the error is
// logged.
void AnalyticsEvents::CustomEventAppMetrica(const std::string& name) {
  SendOnlineCatching([&] {
    Analytics::SendCustomEvent(name);
    ToSecondSdk(name);
  });
}

// Unlike the form without parameters, this needs the back end to be available and lets exceptions
// through to the caller.
void AnalyticsEvents::CustomEventAppMetrica(const std::string& name, const EventParameters& param) {
  if (!IsAvailable()) return;
  Analytics::SendCustomEvent(name, param);
  ToSecondSdk(name, param);
}

// Values of other types are left out for the back end without notice, and the event still goes
// there even if no parameter remains. The dispatcher gets the full set.
void AnalyticsEvents::FirebaseCustomEvent(const std::string& name, const EventParameters& param) {
  if (!IsAvailable()) return;
  EventParameters native;
  for (const auto& [key, value] : param) {
    if (std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value) ||
        std::holds_alternative<std::string>(value)) {
      native.Set(key, value);
    }
  }
  ToBackend(name, native);
  Analytics::SendCustomEvent(name, param);
}

}  // namespace lookwell
