#pragma once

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

 private:
  Task<> Download(int retries);
  Task<> RetryDownload(int retries);
};

}  // namespace lookwell
