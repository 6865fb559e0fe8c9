/*
 * Tells the base request, for each kind of bundle, how to see whether the file is on disk and how
 * to fetch it if not. Normal levels derive both the local path and the store key from their
 * catalogue key, while the other kinds hand their url to the service. The disk checks go through
 * AbRequestManager, so a file counts only if it opens as a bundle.
 */
#include "content/bundles/ab_requests.h"

#include <fmt/core.h>

#include "content/bundles/ab_request_manager.h"
#include "data/config/config_manager.h"
#include "data/config/object_key.h"

namespace lookwell {

std::string LevelAbRequest::GetKey(int level) {
  return ConfigManager::LevelOrderConfig().GetPath(level);
}

std::string LevelAbRequest::ObjectKeyOf(const std::string& key) {
  // The catalogue key levels/7 becomes Android/levels/7 in the store; the path on disk goes
  // without this root.
  return fmt::format("{}/{}", CloudRootPath, key);
}

LevelAbRequest::LevelAbRequest(ServicePtr service, ProgressHandler progress,
                               PreloadedHandler preloaded, int level)
    : BaseAbRequest(std::move(service), GetKey(level), std::move(progress), std::move(preloaded)),
      Level(level) {}

bool LevelAbRequest::IsOnDisk() const {
  // By its own key: a new catalogue may have given the level another since it was queued.
  return AbRequestManager::IsAssetBundleValid(PathOfKey(Service->NormalAssetBundleDir, Key()));
}

void LevelAbRequest::StartDownload(const ProgressHandler& progress, Completion done,
                                   CancellationToken token) const {
  // The target is the same path that IsOnDisk checks, so a finished download is found by the next
  // request for this key.
  Service->DownloadAssetBundleAsync(ObjectKeyOf(Key()),
                                    PathOfKey(Service->NormalAssetBundleDir, Key()), progress,
                                    std::move(done), token);
}

BonusLevelAbRequest::BonusLevelAbRequest(ServicePtr service, ProgressHandler progress,
                                         const std::string& url, PreloadedHandler preloaded)
    : BaseAbRequest(std::move(service), GetKey(url), std::move(progress), std::move(preloaded)),
      Url(url) {}

bool BonusLevelAbRequest::IsOnDisk() const {
  // Takes the bare url instead of Key(), whose prefix serves to tell the kinds apart in the queue
  // and is no part of the path.
  return AbRequestManager::IsBonusLevelFileExists(*Service, Url);
}

void BonusLevelAbRequest::StartDownload(const ProgressHandler& progress, Completion done,
                                        CancellationToken token) const {
  Service->DownloadBonusLevelAssetBundle(Url, progress, std::move(done), token);
}

DailyLevelAbRequest::DailyLevelAbRequest(ServicePtr service, ProgressHandler progress,
                                         const std::string& url, PreloadedHandler preloaded)
    : BaseAbRequest(std::move(service), GetKey(url), std::move(progress), std::move(preloaded)),
      Url(url) {}

bool DailyLevelAbRequest::IsOnDisk() const {
  return AbRequestManager::IsDayliLevelFileExists(*Service, Url);
}

void DailyLevelAbRequest::StartDownload(const ProgressHandler& progress, Completion done,
                                        CancellationToken token) const {
  Service->DownloadDailyLevelAssetBundle(Url, progress, std::move(done), token);
}

}  // namespace lookwell
