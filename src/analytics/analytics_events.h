#pragma once

#include <functional>
#include <string>

#include "analytics/event_parameters.h"
#include "analytics/interstitial_reason.h"
#include "analytics/preference_counter.h"
#include "engine/objects/component.h"

namespace lookwell {

struct AdInfo;
struct DailyLevel;

// Reports what the player does, with one operation for each event. Most do nothing unless the back
// end is available and the device was online when the boot scene's component started. Names and
// keys are what the receivers' dashboards know, misspellings and trailing blanks included.
// Main thread only.
class AnalyticsEvents : public Component {
 public:
  static constexpr PreferenceCounter AF_fullScreenAd{"AF_fullScreenAd"};
  static constexpr PreferenceCounter ZoomActivated{"ZoomActivated"};
  static constexpr PreferenceCounter Session{"Session"};
  static constexpr PreferenceCounter RewardedHint{"RewardedHint"};
  static constexpr PreferenceCounter RewardedAdditTime{"RewardedAdditTime"};
  static constexpr PreferenceCounter RewardedDailyHint{"RewardedDailyHint"};
  static constexpr PreferenceCounter RewardedDailyAdditTime{"RewardedDailyAdditTime"};
  static constexpr PreferenceCounter RewardedReward{"RewardedReward"};
  static constexpr PreferenceCounter Hint{"Hint"};
  static constexpr PreferenceCounter DailyHint{"DailyHint"};
  static constexpr PreferenceCounter AdditTime{"AdditTime"};
  static constexpr PreferenceCounter DailyAdditTime{"DailyAdditTime"};

  // The start hooks of the daily challenge and of the bonus levels say where to find the level in
  // play. Until then its numbers read as 0.
  static void ConnectSelectedDailyLevel(std::function<DailyLevel()> selectedLevel);
  static void ConnectSelectedBonusMonth(std::function<int()> selectedMonth);

  static bool isInternetConnection();
  static bool IsAvailable();
  static bool IsNormalLevel();
  static bool IsDailyLevel();
  static bool IsBonusLevel();
  static int CurrentLevel();
  static std::string CurrentLevelName();
  // The level in play: "5-3-2023/2" in the daily challenge, else the bonus month or level number.
  static std::string LevelParam();
  static std::string LevelParam(InterstitialReason reason);

  // Start-up.
  static void CohortName();
  static void EventFetchRemoteConfig(const std::string& nameEvent);

  // Levels.
  static void EventStartLevel();
  static void EventLevelComplete();
  static void EventLevelRestart(int currentLevel);
  static void EventLevel_N_started(int level);
  static void EventLevel_N_completed(int level);
  static void EventStartDaily();
  static void EventCompleteDaily();
  static void EventEndBonusLevel(int month, int found);
  static void BonusLevelStarted(const std::string& number);
  static void BonusLevelCompleted(const std::string& number, int countObjects);
  static void NewBonusLevelPlay() { CustomEvent("new_bonus_lvl_play", {}); }
  static void NewBonusLevelCompleted() { CustomEvent("new_bonus_lvl_completed", {}); }
  static void NewBonusLevelReplay() { CustomEvent("new_bonus_lvl_replay", {}); }
  static void NewBonusLevelContinue() { CustomEvent("new_bonus_lvl_continue", {}); }

  // Play.
  static void GameFreeHintUsed(const EventParameters& param);
  static void EventPromoHintClick();
  static void EventZoomActivated();
  static void Tutor_step_1_shown() { CustomEvent("tutor_step_1_shown", {}); }
  static void Tutor_step_1_tapped() { CustomEvent("tutor_step_1_tapped", {}); }
  static void Tutor_step_2_shown() { CustomEvent("tutor_zoomin_shown", {}); }
  static void Tutor_step_2_zoomed() { CustomEvent("tutor_zoomin", {}); }
  static void Tutor_step_3_shown() { CustomEvent("tutor_step_2_shown", {}); }
  static void Tutor_step_3_tapped() { CustomEvent("tutor_step_2_tapped", {}); }

  // Ads. Those that end in _N count their calls and report only certain counts.
  static void EventInterstitial(InterstitialReason reason);
  static void IncorrectInter(double interstitialTime, const AdInfo& adInfo);
  static void EventRewardedShownPlusTime();
  static void EventRewardedBonus();
  static void EventRewardedHint();
  static void EventRewardedAdditTime();
  static void EventRewardedDailyHint();
  static void EventRewardedDailyAdditTime();
  static void RewardedHint_N();
  static void EventRewardedAdditTime_N();
  static void EventRewardedDailyAdditTime_N();
  static void EventAds_RewardedReward_N();

  // Trouble.
  static void EventNoInternet();
  static void EventNoLevelAvailable();
  static void EventNoRewardedAvailable();
  static void EventStorageIsFull();

  // For the attribution SDK alone.
  static void AppsFlyerEvent();
  static void AppsFlyerEventEndLevel(int level);
  static void AppsflyerLookwellFounded(int foundedLookwellCount);

  // Events that their callers name. The forms without parameters only need the device online.
  static void CustomEvent(const std::string& name);
  // Reaches the dispatcher twice.
  static void CustomEvent(const std::string& name, const EventParameters& param);
  // These two leave out the back end.
  static void CustomEventAppMetrica(const std::string& name);
  static void CustomEventAppMetrica(const std::string& name, const EventParameters& param);
  // Leaves out the second SDK. The back end gets only texts, doubles and 64-bit integers.
  static void FirebaseCustomEvent(const std::string& name, const EventParameters& param);

  // Not raised by the game at present.
  static void EventGameOver();
  static void EventTutorialLog(int step);
  static void EventCompleteDaily(const DailyLevel& levelData);
  static void EventCompleteMonth(int month);
  static void EventStartBonusLevel(int month);
  static void EventFreeze();
  static void EventRewardedFreeze();
  static void EventStartLevelFromArray(int level);
  static void EventEndLevelFromArray(int level);
  static void EventShopOpened();
  static void EventSession_Started_N();

 private:
  void OnStart() override;
};

}  // namespace lookwell
