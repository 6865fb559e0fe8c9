#pragma once

#include <string>
#include <string_view>

namespace lookwell {

class RemoteConfig;

// The game's tunable values, with their built-in defaults. Times are in seconds.
struct FirebaseData {
  bool SkipFirstScreen = true;
  bool SkipInterIfRewardedInGamePlay = false;
  int RateAndReviewIndex = 5;
  int InterStartIndex = 3;
  int InterShowInterval = 2;
  int DailyChallengePopupIndex = 4;
  bool ShowInterOnRestart = true;
  int ShowInterAfterDailyInterval = 1;
  int ShowInterOnRestartInterval = 180;
  int InterLoyalLevel = 50;
  int InterLoyalAdsInRow = 3;
  int InterLoyalAdsByDefault = 3;
  int InterShowOnLaunchAfterLevel = 50000;
  int CountOfCalendarMonthsInThePast = 12;
  std::string LevelOrder = "order.json";
  int GameTime = 180;
  int PremiumHintAppearTime = 10;
  bool PremiumHintEnabled = false;
  int PremiumHintReward = 2;
  int PremiumHintFreeOnStart = 3;
  int InterTimeInterval = 180;
  int RedDot = 2;
  int MissClickTimeInter = 180;
  int MissClickCount = 3;
  std::string CohortName = "default";
  int IncorrectInterTime = 20;
  int DailyChallengeTime = 210;
  bool FirstLevelTutorialEnabled = false;
  // No remote key sets it.
  bool NewBonusLvlLogic = false;

  // The form of the cache file. Fields that a text leaves out keep their defaults, and so do
  // numbers that no one can mean, with a warning; a field that does not read throws JsonError.
  static FirebaseData FromJson(std::string_view text);
  std::string ToJson() const;

  // Takes the value of every key that the service knows; a number that no one can mean gives the
  // default, with a warning. A flag that does not read ends it there with std::runtime_error; any
  // other such value is passed over.
  void TakeValuesFrom(const RemoteConfig& remote);
};

}  // namespace lookwell
