#pragma once

#include <string>

#include "data/config/base_config.h"

namespace lookwell {

// A configuration whose text is an object of the game's bucket. A download that brings nothing
// usable is tried again after 1, 4, 9, … seconds, without end. One that was started on a worker
// stays on workers, so its configuration must last until the game quits.
class BaseDigitalOceanConfig : public BaseConfig {
 public:
  // Completes with the first attempt.
  Task<> LoadAsync() override { return Download(0); }

  virtual std::string GetCloudPath() const = 0;

 protected:
  using BaseConfig::BaseConfig;

  void DownloadConfig() override { Download(0); }
  // A download brought no text; `answer` is what the store did, to follow "it", such as "answers
  // 404 NoSuchKey". Hands the empty text to TryParse unless overridden.
  virtual void OnNoText(const std::string& /*answer*/) { TryParse(""); }

 private:
  Task<> Download(int retries);
  Task<> RetryDownload(int retries);
};

}  // namespace lookwell
