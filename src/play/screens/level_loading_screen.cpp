#include "play/screens/level_loading_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "analytics/analytics_events.h"
#include "content/bundles/asset_bundle_manager.h"
#include "content/bundles/digital_ocean_spaces_service.h"
#include "content/level/level_data.h"
#include "content/load_ab_controller.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/time/time.h"
#include "foundation/delay_call.h"
#include "platform/bundle/bundle_file.h"
#include "play/popups/error_popup.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

constexpr float kWatchdogSeconds = 20;
// A download is on pace while, at its pace since the last watchdog period began, the bytes it still
// lacks would come within this time of the opening or the last Try again. Such a download on a slow
// link is not a failure; one that slows down for ever is, a watchdog period after this at most.
constexpr double kLongestWaitSeconds = 120;
// The first retry comes a second after a failed download, and each further one waits twice as
// long, as the store client does for the key.
constexpr float kRetryDelaySeconds = 1;
constexpr float kLongestRetryDelaySeconds = 16;

}  // namespace

void LevelLoader::OnImageLoaded() { TransitionScreen::DoHide(); }

void LevelLoader::OnImageLoadedFromAwake(bool loaded) {
  loaded ? TransitionScreen::DoHide() : TransitionScreen::DoAnimate();
}

void LevelLoader::StartLoading(int levelIndex) {
  // Whatever the store did for others before, the player who opens a level is asked for at once.
  DigitalOceanSpacesService::ClearWait(ObjectKey());
  StartWait();
  ErrorPopup::OnRetryClicked().Subscribe(loading, [this] { RetryDownload(); });
  ErrorPopup::OnHomeClicked().Subscribe(loading, [this] { ExitToMainMenu(); });
  if (levelIndex == DataController::Data().LevelNumber())
    LoadAbController::Instance().RemovePreviousLevel();
  OpenLevel(levelIndex);
}

void LevelLoader::OpenLevel(int levelIndex) {
  events.LoadingStarted.Raise();
  if (auto level = FindBuiltInLevel()) {
    OnLoaded(std::move(level));
  } else {
    DownloadBundle(false);
  }
  LoadAbController::Instance().PreloadLevels(levelIndex);
}

void LevelLoader::StartWait() {
  waitStartTime = Time::Now();
  brokenTransfer.reset();
  furthestBreakBytes = 0;
  ArmWatchdog();
}

void LevelLoader::ArmWatchdog() {
  armingTime = Time::Now();
  transferAtArming = transfer;
  errorRoutine = DelayCall::Run(loading, kWatchdogSeconds, [this] { OnWatchdog(); });
}

void LevelLoader::OnWatchdog() {
  const std::string why = WhyNotOnPace();
  if (why.empty()) return ArmWatchdog();
  const auto answer = LastAnswer();
  // A key that the store does not know is the one thing that its maker should look at.
  if (answer && answer->status == 404 && !answer->isStoreAtFault && !transfer) {
    Log::Warning("The level {} is not in the store: it {}", LevelKey(), answer->words);
  } else {
    Log::Warning("The level {} has not loaded in {:.0f} s: {}", LevelKey(),
                 Time::Now() - waitStartTime, why);
  }
  OnError();
}

std::optional<DigitalOceanSpacesService::Answer> LevelLoader::LastAnswer() const {
  auto answer = DigitalOceanSpacesService::LastAnswer(ObjectKey());
  if (answer && answer->time < waitStartTime) return std::nullopt;
  return answer;
}

std::string LevelLoader::WhyBrokenGetNotOnPace() const {
  const auto answer = LastAnswer();
  const std::string lastGet =
      answer ? fmt::format("no bytes of it are coming; at its last GET the store {}", answer->words)
             : "no bytes of it are coming";
  // Only what it brought since the last check tells of the link now.
  if (!brokenTransfer || brokenTime <= armingTime) return lastGet;
  if (brokenTransfer->totalBytes <= 0) return lastGet;
  const bool isSameGet =
      transferAtArming && transferAtArming->startTime == brokenTransfer->startTime;
  const double seconds = brokenTime - (isSameGet ? armingTime : brokenTransfer->startTime);
  const auto gained = static_cast<double>(brokenTransfer->transferredBytes -
                                          (isSameGet ? transferAtArming->transferredBytes : 0));
  if (gained <= 0 || seconds <= 0) return lastGet;
  // The next GET brings the whole bundle again.
  const auto whole = static_cast<double>(brokenTransfer->totalBytes);
  const double endTime = Time::Now() + whole * seconds / gained;
  if (endTime <= waitStartTime + kLongestWaitSeconds) return "";
  return fmt::format(
      "its last GET broke off, and at its {:.0f} bytes a second the whole {} bytes would end the "
      "wait at {:.0f} s, past the {:.0f} s that it is given",
      gained / seconds, brokenTransfer->totalBytes, std::ceil(endTime - waitStartTime),
      kLongestWaitSeconds);
}

std::string LevelLoader::WhyNotOnPace() const {
  // Between a GET that broke and the next, or while the next has brought nothing yet, the one that
  // broke tells the pace.
  if (!isDownloading || !transfer || transfer->transferredBytes <= 0)
    return WhyBrokenGetNotOnPace();
  // Of a download whose size is unknown, nobody can say how long it will take.
  if (transfer->totalBytes <= 0) return "the store has not said its size";
  // A GET that began since the arming, such as the one after a broken GET, is measured from its own
  // start, so is one that the arming did not see.
  const bool isSameGet = transferAtArming && transferAtArming->startTime == transfer->startTime;
  const double now = Time::Now();
  const double seconds = now - (isSameGet ? armingTime : transfer->startTime);
  const auto gained = static_cast<double>(transfer->transferredBytes -
                                          (isSameGet ? transferAtArming->transferredBytes : 0));
  if (gained <= 0 || seconds <= 0) return "its download stands still";
  const auto missing = static_cast<double>(transfer->totalBytes - transfer->transferredBytes);
  const double endTime = now + missing * seconds / gained;
  if (endTime <= waitStartTime + kLongestWaitSeconds) return "";
  return fmt::format(
      "at {:.0f} bytes a second, its last {} bytes would end the wait at {:.0f} s, "
      "past the {:.0f} s that it is given",
      gained / seconds, transfer->totalBytes - transfer->transferredBytes,
      std::ceil(endTime - waitStartTime), kLongestWaitSeconds);
}

void LevelLoader::DownloadBundle(bool forceDownload) {
  const bool isFirstTry = ++downloadTryCount == 0;
  if (isErrorShowed) return;
  const bool isValid = IsBundleValid();
  if (!isValid && !isFirstTry) events.FileOpenError.Raise();
  if (isValid && !forceDownload) return LoadBundleFromFileSystem();

  if (isFirstTry) {
    TransitionScreen::DoAnimate();
    AnalyticsEvents::EventNoLevelAvailable();
    StartDownload();
  } else {
    StartDownloadAfter(
        std::exchange(retryDelay, std::min(2 * retryDelay, kLongestRetryDelaySeconds)));
  }
}

void LevelLoader::StartDownloadAfter(float delaySeconds) {
  // One retry waits at a time: a later one, such as the one after Try again, takes its place.
  retryRoutine.Stop();
  retryRoutine = DelayCall::Run(loading, delaySeconds, [this] {
    // While the store client holds the key back after a failed GET, a download would end as
    // failed without asking; it waits for the key's turn instead.
    if (const double wait = DigitalOceanSpacesService::WaitBeforeAsking(ObjectKey()); wait > 0)
      return StartDownloadAfter(static_cast<float>(wait));
    StartDownload();
  });
}

void LevelLoader::StartDownload() {
  isDownloading = true;
  transfer.reset();
  const auto noteBytes = [this](const TransferProgress& progress) { transfer = progress; };
  // Whatever the download reports, the file on disk decides what comes next.
  Download(loading.Guard(noteBytes), loading.Guard([this](bool isDone) {
    isDownloading = false;
    NoteBrokenGet(isDone);
    transfer.reset();
    (isDone ? events.DownloadComplete : events.DownloadError).Raise();
    if (DataController::Instance()->isShowedErrorPopUp) return;
    if (isDone && !isErrorShowed && !IsBundleValid()) return RefuseDownloadedFile();
    DownloadBundle(false);
  }));
}

void LevelLoader::NoteBrokenGet(bool isDone) {
  if (isDone || !transfer || transfer->transferredBytes <= 0) return;
  // An error page is a whole answer, not a link that broke.
  const auto answer = LastAnswer();
  if (!answer || answer->status != 0) return;
  if (transfer->transferredBytes > furthestBreakBytes) {
    furthestBreakBytes = transfer->transferredBytes;
    brokenTransfer = transfer;
    brokenTime = Time::Now();
  } else {
    brokenTransfer.reset();
  }
}

void LevelLoader::RefuseDownloadedFile() {
  std::string why;
  if (!BundleFile::Open(BundlePath(), &why)) {
    Log::Warning("The level {} is not played: {}", LevelKey(), why);
    DeleteBundle();
    return OnError();
  }
  // It opens now, and opening it tells the rest.
  DownloadBundle(false);
}

void LevelLoader::LoadBundleFromFileSystem() {
  const auto entry = AssetBundleManager::LoadAssetBundle(BundlePath());
  if (!entry) return DownloadBundle(true);
  std::string refusal;
  auto level = LevelData::ParseFrom(entry->Bundle.get(), refusal);
  AssetBundleManager::Unload(entry, false);
  if (level && !level->Background() && NeedsBackground()) {
    level = nullptr;
    refusal = "it has no background";
  }

  // However few its items, a level is played: it ends by the timer.
  if (level) {
    CheckBundleLevel(*level);
    return OnLoaded(std::move(level));
  }
  // The popup tells the player only that it failed; the maker of the level needs to know why.
  Log::Warning("The level {} is not played: {}", LevelKey(), refusal);
  // Left on disk, it would be opened again at every try.
  DeleteBundle();
  OnError();
}

void LevelLoader::DeleteBundle() const {
  std::error_code error;
  std::filesystem::remove(BundlePath(), error);
  if (error) Log::Warning("Cannot delete {}: {}", OutsideText(BundlePath()), error.message());
}

void LevelLoader::OnLoaded(std::shared_ptr<const LevelData> level) {
  TransitionScreen::DoHide();
  errorRoutine.Stop();
  events.LoadingCompleted.Raise();
  events.BundleLoaded.Raise(std::move(level));
}

void LevelLoader::OnError() {
  if (std::exchange(isErrorShowed, true)) return;
  errorRoutine.Stop();
  TransitionScreen::ShowAbove(_errorPopup.Instantiate().Object());
}

void LevelLoader::RetryDownload() {
  isErrorShowed = false;
  // The player asks again: no earlier wait, of this screen or of the store client, holds it up.
  retryDelay = kRetryDelaySeconds;
  DigitalOceanSpacesService::ClearWait(ObjectKey());
  StartWait();
  DownloadBundle(false);
}

}  // namespace lookwell
