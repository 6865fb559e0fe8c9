#pragma once

#include <memory>
#include <string>

#include "content/bundles/ab_request_manager.h"
#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// The game's one way to level content on the device and in the object store. Every download asked
// for here goes ahead of the preloads. Everything needs Init to have run.
class LoadAbController : public PersistentSingleton<LoadAbController> {
 public:
  // Raised by DownloadDailyLevelsJson; start-up connects DailyChallengeManager::Init to it.
  static Event<>& DailyChallengeStarting();
  static void FetchDailyLevels();

  void Init();
  void DownloadDailyLevelsJson();
  // Queues the saved level and those after it.
  void DownloadBaGameAsync();
  // Moves the calendar's first month to where the remote values put it.
  void SetDailyParametersFromConfig();

  bool IsLevelValid(int level) const;
  // Empty when the level's key would leave the bundle folder.
  std::string GetLevelStoragePath(int level) const;
  void DownloadLevelAsync(int level, ProgressHandler progress, CompleteHandler complete,
                          PreloadedHandler preloaded, bool preload);
  void PreloadLevels(int level) { RequestManager.PreloadLevels(level); }
  // Deletes the bundle of the level before the saved one.
  void RemovePreviousLevel() const;

  // Each takes the file's full path, or its object key.
  bool IsDailyLevelValid(const std::string& path) const;
  bool IsBonusLevelValid(const std::string& path) const;
  bool IsZoomItLevelValid(const std::string& path) const;

  // Each takes the object key.
  void DownloadAssetDailyBundleAsync(const std::string& url, ProgressHandler progress,
                                     CompleteHandler complete, PreloadedHandler preloaded);
  void DownloadAssetBonusBundleAsync(const std::string& url, ProgressHandler progress,
                                     CompleteHandler complete, PreloadedHandler preloaded);
  void DownloadAssetZoomItBundleAsync(const std::string& url, ProgressHandler progress,
                                      CompleteHandler complete, PreloadedHandler preloaded);

  std::shared_ptr<DigitalOceanSpacesService> DigitalOceanService;
  AbRequestManager RequestManager;
};

}  // namespace lookwell
