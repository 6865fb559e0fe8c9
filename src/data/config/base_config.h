#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"

namespace lookwell {

// Values that the game can use before anything is downloaded, a cache file of the last download,
// and a download that replaces both. A subclass's constructor calls LoadFromFile once its built-in
// values are in place.
class BaseConfig : public Lifetime {
 public:
  enum class ConfigState { Default, FromFile, FromRemote };

  static std::filesystem::path rootPath();
  // Created when it is missing.
  static std::filesystem::path ConfigsRoot();

  virtual ~BaseConfig() = default;

  // Starts a download and returns at once.
  void Load() { DownloadConfig(); }
  virtual Task<> LoadAsync();

  // Takes over the text's values, or changes nothing and answers false.
  virtual bool TryParse(const std::string& text) = 0;

  std::atomic<ConfigState> State = ConfigState::Default;
  // Both are raised on the thread on which the download was started.
  Event<> ValuesUpdated;
  Event<bool> Downloaded;

 protected:
  explicit BaseConfig(std::filesystem::path filePath) : filePath(std::move(filePath)) {}

  // Returns the folder. Failing to create it is left for the first write to report.
  static std::filesystem::path CreateFolder(std::filesystem::path folder);

  virtual void LoadFromFile();
  virtual void DownloadConfig() = 0;
  virtual void OnValuesUpdated() { ValuesUpdated.Raise(); }
  virtual void OnDownloaded(bool success) { Downloaded.Raise(success); }
  // Throws FileError.
  virtual void Save(const std::string& text);

 private:
  const std::filesystem::path filePath;
};

}  // namespace lookwell
