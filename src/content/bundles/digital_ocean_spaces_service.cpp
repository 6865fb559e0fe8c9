#include "content/bundles/digital_ocean_spaces_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "data/config/object_key.h"
#include "data/config/signed_address.h"
#include "data/config/store_reach.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"
#include "engine/time/time.h"
#include "platform/bundle/bundle_file.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/web/web_request.h"

namespace lookwell {
namespace {

namespace fs = std::filesystem;
using Service = DigitalOceanSpacesService;

// After a failed GET of a key, the next one waits a second, and each further failure doubles the
// wait, so that a store in trouble is not asked again and again by every player.
constexpr double kFirstRetrySeconds = 1;
constexpr double kLongestRetrySeconds = 16;

struct Backoff {
  int failures = 0;
  // Game time.
  double nextGetTime = 0;
  // The wait has been logged: every download that it turns away would say it again.
  bool isTold = false;
};

// By object key, for this run.
std::map<std::string, Backoff>& Backoffs() {
  return ProcessState<std::map<std::string, Backoff>>();
}

void NoteOutcome(const std::string& key, bool isWritten) {
  if (isWritten) {
    Backoffs().erase(key);
    return;
  }
  Backoff& backoff = Backoffs()[key];
  const double wait =
      std::min(kFirstRetrySeconds * std::exp2(backoff.failures), kLongestRetrySeconds);
  ++backoff.failures;
  backoff.nextGetTime = Time::Now() + wait;
  backoff.isTold = false;
}

std::map<std::string, Service::Answer>& LastAnswers() {
  return ProcessState<std::map<std::string, Service::Answer>>();
}

// Of a reply that broke off, how much of it came.
std::string WordsOf(const HttpResponse& response, const HttpProgress& received) {
  std::string words = StoreReach::AnswerOf(response);
  if (response.brokenStatus == 0) return words;
  return fmt::format("{} ({} of {} bytes came)", words, received.receivedBytes,
                     received.totalBytes > 0 ? std::to_string(received.totalBytes) : "unsaid");
}

// The failure's line takes the key as {0} and the message as {1}.
Task<> Download(std::string key, fs::path file, ProgressHandler progress, Service::Completion done,
                CancellationToken token, const char* failureLine) {
  if (const double wait = Service::WaitBeforeAsking(key); wait > 0) {
    if (!std::exchange(Backoffs()[key].isTold, true))
      Log::Info("{} is not asked for again until {:.1f} s from now", OutsideText(key), wait);
    // A download ends in a later frame, as it would with a GET.
    co_await NextFrame();
    if (done) done(true);
    co_return;
  }
  // A key that has no place in its folder is not worth a download.
  const auto url = file.empty() ? "" : Service::GeneratePreSignedURL(key);
  const auto request = Service::GetRequest(url, file, key, std::move(progress), std::move(token));
  bool written = false;
  try {
    written = co_await request;
  } catch (const std::exception& error) {
    Log::Error(fmt::runtime(failureLine), OutsideText(key), OutsideText(error.what()));
  }
  if (!file.empty()) NoteOutcome(key, written);
  if (done) done(!written);
}

TransferProgress ProgressOf(const HttpProgress& received, bool isCompleted, const fs::path& file,
                            const std::string& key, double startTime) {
  const auto total = std::max(received.totalBytes, received.receivedBytes);
  return {.percentDone = total > 0 ? static_cast<int>(received.receivedBytes * 100 / total) : 0,
          .isCompleted = isCompleted,
          .filePath = file.string(),
          .key = key,
          .transferredBytes = received.receivedBytes,
          .totalBytes = received.totalBytes,
          .startTime = startTime};
}

}  // namespace

std::shared_ptr<Service> DigitalOceanSpacesService::ForDataFolder() {
  const auto& root = Device::Current().dataFolder;
  auto service = std::make_shared<Service>();
  service->NormalAssetBundleDir = root / "NormalBundles";
  service->BonusAssetBundleDir = root / "BonusBundles";
  service->DailyAssetBundleDir = root / "DailyBundles";
  service->CreateDirectoriesForAssetBundles();
  return service;
}

void DigitalOceanSpacesService::CreateDirectoriesForAssetBundles() const {
  // A folder that cannot be made is reported by the first download into it.
  for (const auto& folder : {BonusAssetBundleDir, NormalAssetBundleDir, DailyAssetBundleDir}) {
    try {
      Files::MakeFolder(folder, Device::Current().dataFolder);
    } catch (const FileError&) {
    }
  }
}

Task<> DigitalOceanSpacesService::DownloadAssetBundleAsync(const std::string& key,
                                                           const fs::path& file,
                                                           const ProgressHandler& progress,
                                                           Completion done,
                                                           CancellationToken token) const {
  std::error_code ignored;
  if (Files::Exists(file)) fs::remove(file, ignored);
  return Download(key, file, progress, std::move(done), std::move(token), "###1 {0}{1}");
}

Task<> DigitalOceanSpacesService::DownloadBonusLevelAssetBundle(const std::string& key,
                                                                const ProgressHandler& progress,
                                                                Completion done,
                                                                CancellationToken token) const {
  return Download(key, PathOfKey(BonusAssetBundleDir, key), progress, std::move(done),
                  std::move(token), "###2 {0}{1}");
}

Task<> DigitalOceanSpacesService::DownloadDailyLevelAssetBundle(const std::string& key,
                                                                const ProgressHandler& progress,
                                                                Completion done,
                                                                CancellationToken token) const {
  return Download(key, PathOfKey(DailyAssetBundleDir, key), progress, std::move(done),
                  std::move(token), "### {1} DigitalOceanSpacesService");
}

double DigitalOceanSpacesService::WaitBeforeAsking(const std::string& key) {
  const auto backoff = Backoffs().find(key);
  return backoff == Backoffs().end() ? 0 : std::max(0.0, backoff->second.nextGetTime - Time::Now());
}

void DigitalOceanSpacesService::ClearWait(const std::string& key) { Backoffs().erase(key); }

std::optional<DigitalOceanSpacesService::Answer> DigitalOceanSpacesService::LastAnswer(
    const std::string& key) {
  const auto answer = LastAnswers().find(key);
  if (answer == LastAnswers().end()) return std::nullopt;
  return answer->second;
}

std::string DigitalOceanSpacesService::GeneratePreSignedURL(const std::string& key) {
  return SignedAddressOf(key);
}

Task<bool> DigitalOceanSpacesService::GetRequest(std::string url, fs::path file, std::string key,
                                                 ProgressHandler progress,
                                                 CancellationToken token) {
  const double startTime = Time::Now();
  WebRequest request({.url = std::move(url), .maxReplyBytes = BundleFile::kMaxFileBytes},
                     std::move(token));
  // Once a frame in which bytes came, so that a slow link is told from one that stands still.
  co_await Until([&, reported = HttpProgress{}]() mutable {
    if (const HttpProgress now = request.Progress(); progress && now != reported) {
      reported = now;
      progress(ProgressOf(now, false, file, key, startTime));
    }
    return request.IsOver();
  });
  // Taken at once, so that a cancelled transfer ends in the frame of the cancel.
  const HttpResponse response = request.Response();
  const bool isStoreAtFault = StoreReach::Note(response);
  if (!key.empty() && (response.isAnswered || response.IsUnreached())) {
    LastAnswers()[key] = {.status = response.status,
                          .words = WordsOf(response, request.Progress()),
                          .isStoreAtFault = isStoreAtFault,
                          .time = Time::Now()};
  }
  if (!response.Succeeded()) {
    Log::Info("{}", OutsideText(response.error));
    co_return false;
  }
  Files::MakeFolder(file.parent_path(), Device::Current().dataFolder);
  Files::Write(file, response.body);
  Log::Info("Success download bundle: {}", OutsideText(key));
  const auto size = static_cast<std::int64_t>(response.body.size());
  if (progress)
    progress(ProgressOf({.receivedBytes = size, .totalBytes = size}, true, file, key, startTime));
  co_return true;
}

}  // namespace lookwell
