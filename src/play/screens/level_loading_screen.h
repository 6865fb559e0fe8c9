#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/bundles/bundle_handlers.h"
#include "content/bundles/digital_ocean_spaces_service.h"
#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"
#include "engine/objects/template.h"
#include "ui/views/screen_view.h"

namespace lookwell {

class ErrorPopup;
struct LevelData;

// What a mode's loading screen announces.
struct LoadingEvents {
  Event<> LoadingStarted;
  // An attempt after the first has found no sound file.
  Event<> FileOpenError;
  Event<> DownloadError;
  Event<> DownloadComplete;
  Event<> LoadingCompleted;
  Event<std::shared_ptr<const LevelData>> BundleLoaded;
  // The player gave up.
  Event<> Cancelled;
};

// Gets a level from the device or the object store, trying again until a watchdog brings up the
// error popup, and then lifts the curtain.
class LevelLoader {
 public:
  // For bindings in a scene.
  static void OnImageLoaded();
  static void OnImageLoadedFromAwake(bool loaded);

  Template<ErrorPopup> _errorPopup;

  // The key of the level's object in the store.
  virtual std::string ObjectKey() const = 0;

 protected:
  explicit LevelLoader(LoadingEvents& events) : events(events) {}
  ~LevelLoader() = default;

  // Where a mode's level comes from.
  virtual std::shared_ptr<const LevelData> FindBuiltInLevel() const { return nullptr; }
  virtual std::string BundlePath() const = 0;
  // The name by which the level's maker knows it, fit for what the log says about the level.
  virtual std::string LevelKey() const { return OutsideText(ObjectKey()); }
  virtual bool IsBundleValid() const = 0;
  virtual void Download(ProgressHandler progress, CompleteHandler complete) = 0;
  // Whether a level without a background picture is refused.
  virtual bool NeedsBackground() const { return false; }
  // Sees each level that a bundle gives, before it is played.
  virtual void CheckBundleLevel(const LevelData&) const {}

  // Around that normal level it also clears out the last bundle and preloads the next ones.
  void StartLoading(int levelIndex);
  // Ends the watchdog, the retries and the interest in any download.
  void StopLoading() { loading.Renew(); }

 private:
  void ArmWatchdog();
  void OnWatchdog();
  // Why the download under way is not worth another watchdog period; empty while it is.
  std::string WhyNotOnPace() const;
  // Of the GET that broke since the last check, when it got further than any before it.
  std::string WhyBrokenGetNotOnPace() const;
  // What the store did with the level's last GET since the opening or the last Try again, when
  // there was one.
  std::optional<DigitalOceanSpacesService::Answer> LastAnswer() const;
  void StartWait();
  void OpenLevel(int levelIndex);
  void DownloadBundle(bool forceDownload);
  void StartDownloadAfter(float delaySeconds);
  void StartDownload();
  void LoadBundleFromFileSystem();
  // A download that wrote a file which is no bundle.
  void RefuseDownloadedFile();
  // Keeps what a GET that broke off had brought, for the next check.
  void NoteBrokenGet(bool isDone);
  void DeleteBundle() const;
  void OnLoaded(std::shared_ptr<const LevelData> level);
  void OnError();
  void RetryDownload();
  void ExitToMainMenu() { events.Cancelled.Raise(); }

  LoadingEvents& events;
  Lifetime loading;
  RoutineHandle errorRoutine;
  RoutineHandle retryRoutine;
  bool isDownloading = false;
  // What the download under way last reported, and what it had reported when the watchdog was
  // last armed.
  std::optional<TransferProgress> transfer;
  std::optional<TransferProgress> transferAtArming;
  // What the last GET that broke off had brought, when it got further than any before it in this
  // wait, and when it broke. Another GET starts again from none, so one that breaks no further
  // shows no progress.
  std::optional<TransferProgress> brokenTransfer;
  double brokenTime = 0;
  std::int64_t furthestBreakBytes = 0;
  double armingTime = 0;
  // The opening or the player's last Try again, from which the whole wait is bounded.
  double waitStartTime = 0;
  int downloadTryCount = -1;
  // Seconds from a failed download to the next; doubles with each one.
  float retryDelay = 1;
  bool isErrorShowed = false;
};

struct LoadingIntent {
  int LevelIndex = 0;
};

// The loading screen of the scene whose root is a Root, with static events of its own.
template <class Root>
class LevelLoadingScreen : public ScreenView<Root, LoadingIntent>, public LevelLoader {
 public:
  using OpenIntent = LoadingIntent;

  static LoadingEvents& Events() { return ProcessState<ModeEvents>(); }
  static auto& LoadingStarted() { return Events().LoadingStarted; }
  static auto& FileOpenError() { return Events().FileOpenError; }
  static auto& DownloadError() { return Events().DownloadError; }
  static auto& DownloadComplete() { return Events().DownloadComplete; }
  static auto& LoadingCompleted() { return Events().LoadingCompleted; }
  static auto& BundleLoaded() { return Events().BundleLoaded; }
  static auto& Cancelled() { return Events().Cancelled; }

 protected:
  LevelLoadingScreen() : LevelLoader(Events()) {}

  void OnOpen() override {
    BaseScreenView<Root>::OnOpen();
    StartLoading(this->Data.LevelIndex);
  }
  void OnClose() override {
    BaseScreenView<Root>::OnClose();
    StopLoading();
  }
  void OnDestroy() override { StopLoading(); }

 private:
  struct ModeEvents : LoadingEvents {};
};

}  // namespace lookwell
