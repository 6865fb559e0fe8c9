#pragma once

#include <memory>

#include "data/daily/bonus_level_data.h"
#include "data/daily/daily_challenge_model.h"
#include "data/daily/daily_level.h"
#include "data/daily/daily_level_view_data.h"
#include "data/save/data_manager.h"

namespace lookwell {

// The daily challenge's progress. Every change is written at once, to its own file and into the
// player save, which carries it to the cloud.
class DailyChallengeData : public DataManager<DailyChallengeModel> {
 public:
  using Model = DailyChallengeModel;
  using DailyLevelInfoModel = lookwell::DailyLevelInfoModel;
  using BonusLevelModel = lookwell::BonusLevelModel;
  using DailyDayData = lookwell::DailyDayData;
  using MonthBonusData = lookwell::MonthBonusData;

  // The store of the running game, loaded on first use.
  static DailyChallengeData& Current();
  static void SetCurrent(std::unique_ptr<DailyChallengeData> store);

  // Writes the file of the current store if it lags behind a record taken from the cloud.
  static void SaveUpdatedModel();

  DailyChallengeData();

  bool NeedShowWelcomePopup() { return Data().NeedShowWelcomePopup; }
  bool NeedShowBonusWelcomePopup() { return Data().NeedShowBonusWelcomePopup; }
  bool NeedShowFirstBonusWelcomePopup() { return Data().NeedShowFirstBonusWelcomePopup; }
  bool NeedShowAdPopup() { return Data().NeedShowAdPopup; }
  bool NeedAutoStartLevel() { return Data().NeedAutoStartLevel; }
  void SetNeedShowWelcomePopup(bool value) { SetFlag(&Model::NeedShowWelcomePopup, value); }
  void SetNeedShowBonusWelcomePopup(bool value) {
    SetFlag(&Model::NeedShowBonusWelcomePopup, value);
  }
  void SetNeedShowFirstBonusWelcomePopup(bool value) {
    SetFlag(&Model::NeedShowFirstBonusWelcomePopup, value);
  }
  void SetNeedShowAdPopup(bool value) { SetFlag(&Model::NeedShowAdPopup, value); }
  void SetNeedAutoStartLevel(bool value) { SetFlag(&Model::NeedAutoStartLevel, value); }

  DateTime LastOpenTime() { return Data().LastOpenTime; }
  // Records the present moment.
  void SetLastOpenTime();

  DailyLevelViewData GetDailyLevel(int year, int month, int day);
  DailyLevelViewData GetDailyLevel(DateTime date);
  DailyLevelViewData GetDailyLevel(const DailyLevel& level);
  void SetDailyLevelProgress(int year, int month, int day, int completeStages,
                             bool isStarted = false);
  // Records the level's stage as won.
  void SetDailyLevelProgress(const DailyLevel& level);

  BonusLevelData GetBonusLevel(int year, int month);
  BonusLevelData GetBonusLevel(DateTime date);
  // Keeps the best result.
  void UpdateBonusLevelProgress(int year, int month, int progress);

  bool Save() override;
  // Writes the store's own file only.
  void ResetData() override;
  // Saves nothing. After a null record the store reads its file again.
  void UpdateModel(std::shared_ptr<Model> model);

 protected:
  void MigrateToJson() override;

 private:
  void SetFlag(bool Model::*flag, bool value);
  bool SaveOwnFile();

  bool fileLagsBehind = false;
};

}  // namespace lookwell
