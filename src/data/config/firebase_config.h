#pragma once

#include "data/config/base_config.h"
#include "data/config/firebase_data.h"

namespace lookwell {

// Holds the tunable values: the built-in or cached ones, then those of this run's one remote
// fetch. Main thread only.
class FirebaseConfig final : public BaseConfig {
 public:
  using FirebaseData = lookwell::FirebaseData;

  // The fetch has ended, successfully or not.
  static bool isLoaded();
  // It has ended successfully.
  static bool HasRemoteValues();
  // Raised at most once a run: with true when the remote values are in, with false after a failure.
  static Event<bool>& Loaded();

  FirebaseConfig();

  Task<> LoadAsync() override;
  bool TryParse(const std::string& text) override;
  // Ends the fetch as failed, unless it has ended already.
  void ReceiptRejected();
  // Writes the cache file. Throws FileError.
  void Save();

  const FirebaseData& Data() const { return data; }
  void SetData(FirebaseData value) { data = std::move(value); }

  bool SkipFirstScreen() const { return data.SkipFirstScreen; }
  bool SkipInterIfRewardedInGamePlay() const { return data.SkipInterIfRewardedInGamePlay; }
  int RateAndReviewIndex() const { return data.RateAndReviewIndex; }
  int InterStartIndex() const { return data.InterStartIndex; }
  int InterShowInterval() const { return data.InterShowInterval; }
  int DailyChallengePopupIndex() const { return data.DailyChallengePopupIndex; }
  bool ShowInterOnRestart() const { return data.ShowInterOnRestart; }
  int ShowInterAfterDailyInterval() const { return data.ShowInterAfterDailyInterval; }
  int ShowInterOnRestartInterval() const { return data.ShowInterOnRestartInterval; }
  int InterLoyalLevel() const { return data.InterLoyalLevel; }
  int InterLoyalAdsInRow() const { return data.InterLoyalAdsInRow; }
  int InterLoyalAdsByDefault() const { return data.InterLoyalAdsByDefault; }
  int InterShowOnLaunchAfterLevel() const { return data.InterShowOnLaunchAfterLevel; }
  int CountOfCalendarMonthsInThePast() const { return data.CountOfCalendarMonthsInThePast; }
  std::string LevelOrder() const { return data.LevelOrder; }
  int GameTime() const { return data.GameTime; }
  int PremiumHintAppearTime() const { return data.PremiumHintAppearTime; }
  bool PremiumHintEnabled() const { return data.PremiumHintEnabled; }
  int PremiumHintReward() const { return data.PremiumHintReward; }
  int PremiumHintFreeOnStart() const { return data.PremiumHintFreeOnStart; }
  int InterTimeInterval() const { return data.InterTimeInterval; }
  int RedDot() const { return data.RedDot; }
  int MissClickTimeInter() const { return data.MissClickTimeInter; }
  int MissClickCount() const { return data.MissClickCount; }
  std::string CohortName() const { return data.CohortName; }
  int InCorrectInterTime() const { return data.IncorrectInterTime; }
  int DailyChallengeTime() const { return data.DailyChallengeTime; }
  bool IsFirstLevelTutorialEnabled() const { return data.FirstLevelTutorialEnabled; }
  bool IsNewBonusLvlLogic() const { return data.NewBonusLvlLogic; }

 private:
  using BaseConfig::Save;

  void DownloadConfig() override {}
  Task<> ActivateAndApply();
  void GetValuesFromFirebase();

  FirebaseData data;
};

}  // namespace lookwell
