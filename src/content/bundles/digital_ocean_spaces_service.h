#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "content/bundles/bundle_handlers.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace lookwell {

// Downloads bundles of the game's bucket into the three bundle folders. Main thread only.
//
// A download calls its completion exactly once, in a later frame. It reports its progress as the
// bytes arrive. Cancelling its token ends the transfer by the next frame, and no file is written.
class DigitalOceanSpacesService {
 public:
  using Completion = std::function<void(bool error)>;

  // With the three folders of the data folder, which are created.
  static std::shared_ptr<DigitalOceanSpacesService> ForDataFolder();

  void CreateDirectoriesForAssetBundles() const;

  // Deletes an older file first; the other two keep it until the new one is whole.
  Task<> DownloadAssetBundleAsync(const std::string& key, const std::filesystem::path& file,
                                  const ProgressHandler& progress, Completion done,
                                  CancellationToken token) const;
  Task<> DownloadBonusLevelAssetBundle(const std::string& key, const ProgressHandler& progress,
                                       Completion done, CancellationToken token) const;
  Task<> DownloadDailyLevelAssetBundle(const std::string& key, const ProgressHandler& progress,
                                       Completion done, CancellationToken token) const;

  // Game seconds until a GET of the key goes out again after it failed; 0 when it may at once.
  // While that lasts a download of the key ends at once as failed, with no GET.
  static double WaitBeforeAsking(const std::string& key);
  // For the player's own request: the next GET of the key goes out at once.
  static void ClearWait(const std::string& key);

  // How the last GET of a key ended, in this run.
  struct Answer {
    // Of a whole reply; 0 when none came.
    int status = 0;
    // To follow "it" in a line of the log, such as "answers 404 NoSuchKey".
    std::string words;
    // The store as a whole cannot be reached or turns the game down, as its own warning says.
    bool isStoreAtFault = false;
    // Game time.
    double time = 0;
  };
  static std::optional<Answer> LastAnswer(const std::string& key);

  static std::string GeneratePreSignedURL(const std::string& key);
  // Whether the file was written. Faults with FileError when it could not be.
  static Task<bool> GetRequest(std::string url, std::filesystem::path file, std::string key,
                               ProgressHandler progress = {}, CancellationToken token = {});

  std::filesystem::path NormalAssetBundleDir;
  std::filesystem::path BonusAssetBundleDir;
  std::filesystem::path DailyAssetBundleDir;
};

}  // namespace lookwell
