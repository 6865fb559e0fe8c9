#include "content/bundles/digital_ocean_spaces_service.h"

#include "data/config/object_key.h"
#include "data/config/signed_address.h"
#include "engine/core/log.h"
#include "platform/bundle/bundle_file.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/web/web_request.h"

namespace lookwell {
namespace {

namespace fs = std::filesystem;
using Service = DigitalOceanSpacesService;

// The failure's line takes the key as {0} and the message as {1}.
Task<> Download(std::string key, fs::path file, Service::Completion done, const char* failureLine) {
  // A key that has no place in its folder is not worth a download.
  const auto url = file.empty() ? "" : Service::GeneratePreSignedURL(key);
  const auto request = Service::GetRequest(url, file, key);
  bool written = false;
  try {
    written = co_await request;
  } catch (const std::exception& error) {
    Log::Error(fmt::runtime(failureLine), key, error.what());
  }
  if (done) done(!written);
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
  std::error_code ignored;
  for (const auto& folder : {BonusAssetBundleDir, NormalAssetBundleDir, DailyAssetBundleDir}) {
    fs::create_directories(folder, ignored);
  }
}

Task<> DigitalOceanSpacesService::DownloadAssetBundleAsync(const std::string& key,
                                                           const fs::path& file,
                                                           const ProgressHandler&, Completion done,
                                                           CancellationToken) const {
  std::error_code ignored;
  if (Files::Exists(file)) fs::remove(file, ignored);
  return Download(key, file, std::move(done), "###1 {0}{1}");
}

Task<> DigitalOceanSpacesService::DownloadBonusLevelAssetBundle(const std::string& key,
                                                                const ProgressHandler&,
                                                                Completion done,
                                                                CancellationToken) const {
  return Download(key, PathOfKey(BonusAssetBundleDir, key), std::move(done), "###2 {0}{1}");
}

Task<> DigitalOceanSpacesService::DownloadDailyLevelAssetBundle(const std::string& key,
                                                                const ProgressHandler&,
                                                                Completion done,
                                                                CancellationToken) const {
  return Download(key, PathOfKey(DailyAssetBundleDir, key), std::move(done),
                  "### {1} DigitalOceanSpacesService");
}

std::string DigitalOceanSpacesService::GeneratePreSignedURL(const std::string& key) {
  return SignedAddressOf(key);
}

Task<bool> DigitalOceanSpacesService::GetRequest(std::string url, fs::path file, std::string key) {
  WebRequest request({.url = std::move(url), .maxReplyBytes = BundleFile::kMaxFileBytes});
  const HttpResponse response = co_await request;
  if (!response.Succeeded()) {
    Log::Info("{}", response.error);
    co_return false;
  }
  Files::Write(file, response.body);
  Log::Info("Success download bundle: {}", key);
  co_return true;
}

}  // namespace lookwell
