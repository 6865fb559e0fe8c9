/*
 * Gives the rest of the game one static place to ask for settings. The named getters look up the
 * current remote values through Values, while the level count comes from the catalogue. No setting
 * is stored in the class itself, so a getter may answer differently once a download has replaced
 * the values. Init must run to start the loading.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/config/firebase_config.h"
#include "data/config/level_order_config.h"

namespace lookwell {

// Where the game reads its tunable values and the level catalogue. It loads them in order: the
// remote values once the back end is available, then the catalogue, whose key is one of them.
class ConfigManager {
 public:
  static constexpr std::string_view Version = "8.9.0";

  static void Init();

  // The return type carries its namespace because the bare name means this accessor inside the
  // class.
  static lookwell::FirebaseConfig& FirebaseConfig();
  static lookwell::LevelOrderConfig& LevelOrderConfig();

  // A preference of the debug tools: 1 is on.
  static int isTestContentMode();
  // Stores the preference without reloading; TryToLoadConfigs passes it to the catalogue.
  static void SetIsTestContentMode(int mode);

  static int NormalLevelsCount() { return LevelOrderConfig().LevelsAmount(); }

  static bool SkipMainScreenOnStart() { return Values().SkipFirstScreen; }
  static bool SkipInterIfRewardedInGamePlay() { return Values().SkipInterIfRewardedInGamePlay; }
  static int RateAndReviewIndex() { return Values().RateAndReviewIndex; }
  static int InterStartIndex() { return Values().InterStartIndex; }
  static int InterShowInterval() { return Values().InterShowInterval; }
  static int DailyChallengePopupIndex() { return Values().DailyChallengePopupIndex; }
  // Returned by value, so the caller's text stays intact when a later download replaces the
  // values.
  static std::string LevelOrder() { return Values().LevelOrder; }
  static int GameTime() { return Values().GameTime; }
  static int PremiumHintAppearTime() { return Values().PremiumHintAppearTime; }
  static bool PremiumHintEnabled() { return Values().PremiumHintEnabled; }
  static int PremiumHintReward() { return Values().PremiumHintReward; }
  static int PremiumHintFreeOnStart() { return Values().PremiumHintFreeOnStart; }
  static int CountOfCalendarMonthsInThePast() { return Values().CountOfCalendarMonthsInThePast; }
  static int RedDot() { return Values().RedDot; }
  static int MissClickTimeInter() { return Values().MissClickTimeInter; }
  static int MissClickCount() { return Values().MissClickCount; }
  static int IncorrectInterTime() { return Values().IncorrectInterTime; }
  static int DailyChallengeTime() { return Values().DailyChallengeTime; }
  static bool IsNewBonusLvlLogic() { return Values().NewBonusLvlLogic; }
  static bool IsFirstLevelTutorialEnabled() { return Values().FirstLevelTutorialEnabled; }

 private:
  // Fetched anew for each getter, so no reference is held here across an update.
  static const FirebaseData& Values() { return FirebaseConfig().Data(); }

  static void FirebaseManager_Inited(bool available);
  static void TryToLoadConfigs();
  static void FirebaseConfig_Downloaded(bool success);
};

}  // namespace lookwell
