/*
 * Passes level downloads on to RequestManager and answers questions about local bundles through
 * AbRequestManager's static checks. Init makes the storage service that both sides share.
 * Downloads report through the caller's handlers, while daily levels are fetched by a routine on
 * MainThread. The calendar's start month comes from ConfigManager and is copied into Config for
 * the calendar to read.
 */
#include "content/load_ab_controller.h"

#include "content/bundles/ab_requests.h"
#include "content/daily/level_manager.h"
#include "data/config/config_manager.h"
#include "data/config/object_key.h"
#include "data/daily/config.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"
#include "foundation/main_thread.h"
#include "platform/files.h"

namespace lookwell {
namespace {

// Kept in ProcessState, outside the controller, so listeners can connect through the static
// accessor without an instance.
struct Hooks {
  Event<> dailyChallengeStarting;
};

DateTime CalendarStartDate() {
  return Config::GetStartDate(ConfigManager::CountOfCalendarMonthsInThePast());
}

// Hands `valid` back unchanged, so a check can log and return in one expression.
bool LogValidity(std::string_view kind, const std::string& path, bool valid) {
  Log::Info("IS {} VALID: {} VALLIIIIIDD:: {}", kind, OutsideText(path), valid ? "True" : "False");
  return valid;
}

}  // namespace

Event<>& LoadAbController::DailyChallengeStarting() {
  return ProcessState<Hooks>().dailyChallengeStarting;
}

// Starts the routine and does not wait for it to finish.
void LoadAbController::FetchDailyLevels() {
  MainThread::Instance().StartRoutine(LevelManager::Current().FetchLevels(CalendarStartDate()));
}

// The service must exist before RequestManager.Init takes it; the level checks below dereference
// it without testing for null.
void LoadAbController::Init() {
  DigitalOceanService = DigitalOceanSpacesService::ForDataFolder();
  RequestManager.Init(DigitalOceanService);
}

void LoadAbController::DownloadDailyLevelsJson() {
  // Raised before the fetch, so that DailyChallengeManager::Init gets its turn first.
  DailyChallengeStarting().Raise();
  FetchDailyLevels();
}

void LoadAbController::DownloadBaGameAsync() {
  const int level = DataController::Data().LevelNumber();
  // A saved number one past the last level has nothing to load: with 200 levels, 201 stops here.
  if (level == ConfigManager::NormalLevelsCount() + 1) return;
  // Level 1 gets no request of its own, only the preload call. Level 7 is requested first, without
  // handlers, and then handed to PreloadLevels.
  if (level != 1) RequestManager.LoadLevel(level, {}, {}, {}, true);
  PreloadLevels(level);
}

// Works the start out once and writes it to both places, so that they agree.
void LoadAbController::SetDailyParametersFromConfig() {
  const DateTime start = CalendarStartDate();
  Config::UpdateStartMonth(start.Month());
  Config::UpdateStartYear(start.Year());
  Config::Calendar().StartMonth = start.Month();
  Config::Calendar().StartYear = start.Year();
}

bool LoadAbController::IsLevelValid(int level) const {
  return AbRequestManager::IsLevelFileExists(*DigitalOceanService, level);
}

std::string LoadAbController::GetLevelStoragePath(int level) const {
  return PathOfKey(DigitalOceanService->NormalAssetBundleDir, LevelAbRequest::GetKey(level));
}

void LoadAbController::DownloadLevelAsync(int level, ProgressHandler progress,
                                          CompleteHandler complete, PreloadedHandler preloaded,
                                          bool preload) {
  // The handlers go with the asked level alone, which is requested before its preloads.
  RequestManager.LoadLevel(level, progress, complete, preloaded, true);
  if (preload) PreloadLevels(level);
}

// Looks a single level back: a saved 8 removes the bundle of 7 and leaves 6 alone.
void LoadAbController::RemovePreviousLevel() const {
  const int level = DataController::Data().LevelNumber();
  if (level <= 1) return;
  const auto file = GetLevelStoragePath(level - 1);
  // With an error code the removal does not throw; a file that cannot be deleted stays.
  std::error_code ignored;
  if (Files::Exists(file)) std::filesystem::remove(file, ignored);
}

bool LoadAbController::IsDailyLevelValid(const std::string& path) const {
  Log::Info("CHECK IS DAILY VALID!!");
  return LogValidity("DAILY", path,
                     AbRequestManager::IsDayliLevelFileExists(*DigitalOceanService, path));
}

bool LoadAbController::IsBonusLevelValid(const std::string& path) const {
  Log::Info("CHECK IS BONUS VALID!!");
  return LogValidity("BONUS", path,
                     AbRequestManager::IsBonusLevelFileExists(*DigitalOceanService, path));
}

bool LoadAbController::IsZoomItLevelValid(const std::string& path) const {
  return LogValidity("zoom it", path,
                     AbRequestManager::IsZoomItLevelFileExists(*DigitalOceanService, path));
}

void LoadAbController::DownloadAssetDailyBundleAsync(const std::string& url,
                                                     ProgressHandler progress,
                                                     CompleteHandler complete,
                                                     PreloadedHandler preloaded) {
  RequestManager.LoadDailyLevel(url, progress, complete, preloaded, true);
}

void LoadAbController::DownloadAssetBonusBundleAsync(const std::string& url,
                                                     ProgressHandler progress,
                                                     CompleteHandler complete,
                                                     PreloadedHandler preloaded) {
  RequestManager.LoadBonusLevel(url, progress, complete, preloaded, true);
}

void LoadAbController::DownloadAssetZoomItBundleAsync(const std::string& url,
                                                      ProgressHandler progress,
                                                      CompleteHandler complete,
                                                      PreloadedHandler preloaded) {
  RequestManager.LoadZoomItLevel(url, progress, complete, preloaded, true);
}

}  // namespace lookwell
