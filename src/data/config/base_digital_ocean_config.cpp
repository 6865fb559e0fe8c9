#include "data/config/base_digital_ocean_config.h"

#include "data/config/text_download.h"
#include "engine/application.h"
#include "engine/async/workers.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "platform/files.h"

namespace lookwell {

Task<> BaseDigitalOceanConfig::Download(int retries) {
  const auto download = DailyChallenge::DigitalOceanSpacesService::Download(GetCloudPath());
  // Awaiting would move a worker's download to the main thread.
  if (!download.IsCompleted()) co_await download.Completion();

  if (!download.Result()) {
    OnNoText(DailyChallenge::DigitalOceanSpacesService::LastAnswer(GetCloudPath()));
    OnDownloaded(false);
    RetryDownload(retries);
    co_return;
  }
  const std::string text = *download.Result();
  if (!TryParse(text)) {
    OnDownloaded(false);
    RetryDownload(retries);
    co_return;
  }
  try {
    Save(text);
  } catch (const FileError& error) {
    // The values serve this run without their cache; a full disk must not shut the player out.
    Log::Error("{}", error.what());
  }
  State = ConfigState::FromRemote;
  OnValuesUpdated();
  OnDownloaded(true);
}

Task<> BaseDigitalOceanConfig::RetryDownload(int retries) {
  const int retry = retries + 1;
  const double waitSeconds = static_cast<double>(retry) * retry;
  if (Application::IsMainThread()) {
    co_await Seconds(waitSeconds);
    Download(retry);
    co_return;
  }
  Workers::Run([config = Handle<BaseDigitalOceanConfig>(this), retry, waitSeconds] {
    if (Workers::Sleep(waitSeconds) && config) config->Download(retry);
  });
}

}  // namespace lookwell
