/*
 * Keeps progress as flat lists of days and months that are searched by key. Setters change the
 * record and then call Save, which writes the store's file and passes the record to the player
 * save. A record from the cloud takes another path: UpdateModel swaps it in and only marks the
 * file as behind, and SaveUpdatedModel writes it later.
 */
#include "data/daily/daily_challenge_data.h"

#include <algorithm>
#include <utility>

#include "data/daily/config.h"
#include "data/save/data_controller.h"
#include "engine/core/process_state.h"
#include "engine/time/clock.h"
#include "platform/files.h"

namespace lookwell {
namespace {

struct CurrentStore {
  std::unique_ptr<DailyChallengeData> store;
};

template <typename Entry, typename Key>
Entry* FindEntry(std::vector<Entry>& entries, Key Entry::*field, const Key& key) {
  const auto found = std::ranges::find(entries, key, field);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

DailyChallengeData& DailyChallengeData::Current() {
  auto& store = ProcessState<CurrentStore>().store;
  if (!store) store = std::make_unique<DailyChallengeData>();
  return *store;
}

// Destroys the previous store, so references from Current() end here. After a null store, the next
// Current() makes a new one.
void DailyChallengeData::SetCurrent(std::unique_ptr<DailyChallengeData> store) {
  ProcessState<CurrentStore>().store = std::move(store);
}

void DailyChallengeData::SaveUpdatedModel() {
  // Looks at the store directly, since Current() would create and load one just to find nothing to
  // write.
  const auto& store = ProcessState<CurrentStore>().store;
  if (store && store->fileLagsBehind) store->SaveOwnFile();
}

DailyChallengeData::DailyChallengeData()
    : DataManager("DailyChallenge/Save.dat", "DailyChallenge/Save.json") {
  Load();
}

void DailyChallengeData::SetFlag(bool Model::*flag, bool value) {
  Data().*flag = value;
  Save();
}

void DailyChallengeData::SetLastOpenTime() {
  Data().LastOpenTime = Clock::Now();
  Save();
}

DailyLevelViewData DailyChallengeData::GetDailyLevel(int year, int month, int day) {
  const auto* entry = FindEntry(Data().NewDays, &DailyDayData::year, Year{year, month, day});
  // A day without an entry reads as zero stages and not started; reading adds no entry.
  return {year, month, day, entry ? entry->infoModel : DailyLevelInfoModel()};
}

DailyLevelViewData DailyChallengeData::GetDailyLevel(DateTime date) {
  return GetDailyLevel(date.Year(), date.Month(), date.Day());
}

DailyLevelViewData DailyChallengeData::GetDailyLevel(const DailyLevel& level) {
  return GetDailyLevel(level.Year, level.Month, level.Day);
}

void DailyChallengeData::SetDailyLevelProgress(int year, int month, int day, int completeStages,
                                               bool isStarted) {
  const Year key{year, month, day};
  const DailyLevelInfoModel info{Config::ClampStages(completeStages), isStarted};
  if (auto* entry = FindEntry(Data().NewDays, &DailyDayData::year, key)) {
    // Replaces the old state even when it was further on, unlike the bonus result, which only
    // rises.
    entry->infoModel = info;
  } else {
    Data().NewDays.push_back({key, info});
  }
  Save();
}

void DailyChallengeData::SetDailyLevelProgress(const DailyLevel& level) {
  SetDailyLevelProgress(level.Year, level.Month, level.Day, level.InfoModel.CompletedStages);
}

BonusLevelData DailyChallengeData::GetBonusLevel(int year, int month) {
  bool available = true;
  // Stops at the first unfinished day. Days still to come count too, so a month opens only once
  // its last day is done.
  for (int day = 1; available && day <= DateTime::DaysInMonth(year, month); ++day) {
    available = GetDailyLevel(year, month, day).Completed();
  }
  const auto* entry = FindEntry(Data().NewBonusLevels, &MonthBonusData::month, Month{year, month});
  return {year, month, available, entry ? entry->infoModel.MaxFoundDifferences : 0};
}

BonusLevelData DailyChallengeData::GetBonusLevel(DateTime date) {
  return GetBonusLevel(date.Year(), date.Month());
}

void DailyChallengeData::UpdateBonusLevelProgress(int year, int month, int progress) {
  const Month key{year, month};
  if (auto* entry = FindEntry(Data().NewBonusLevels, &MonthBonusData::month, key)) {
    int& best = entry->infoModel.MaxFoundDifferences;
    best = std::max(best, progress);
  } else {
    Data().NewBonusLevels.push_back({key, {progress}});
  }
  Save();
}

bool DailyChallengeData::Save() {
  const bool saved = SaveOwnFile();
  // The player save gets the record even when the file could not be written; the result speaks for
  // the file alone.
  DataController::Data().SetRemoteDailyChallengeData(data);
  return saved;
}

void DailyChallengeData::ResetData() {
  DataManager::ResetData();
  SaveOwnFile();
}

void DailyChallengeData::UpdateModel(std::shared_ptr<Model> model) {
  // A null record brings nothing new to write, so it clears the mark.
  fileLagsBehind = model != nullptr;
  SetData(std::move(model));
}

void DailyChallengeData::MigrateToJson() {
  // An existing JSON file means the move is done. Without this check, the emptied legacy lists
  // would overwrite the newer progress.
  if (Files::Exists(Storage::Path() / JsonSaveFileName())) return;
  data->NewDays = std::exchange(data->Days, {});
  data->NewBonusLevels = std::exchange(data->BonusLevels, {});
  Save();
}

bool DailyChallengeData::SaveOwnFile() {
  const bool saved = DataManager::Save();
  // After a failed write the mark stays, so the next SaveUpdatedModel tries again.
  if (saved) fileLagsBehind = false;
  return saved;
}

}  // namespace lookwell
