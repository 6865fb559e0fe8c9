#include "app/stand_ins.h"

#include "app/run_options.h"
#include "desktop/device/recording_link_opener.h"
#include "desktop/device/system_link_opener.h"
#include "desktop/sdl/sdl_haptics.h"
#include "desktop/stand_ins/ads/house_mediation.h"
#include "desktop/stand_ins/ads/house_pre_bidding.h"
#include "desktop/stand_ins/attribution/local_attribution.h"
#include "desktop/stand_ins/attribution/local_device_identity.h"
#include "desktop/stand_ins/attribution/local_install_referrer.h"
#include "desktop/stand_ins/backend/local_backend_suite.h"
#include "desktop/stand_ins/backend/local_second_analytics.h"
#include "desktop/stand_ins/cloud/folder_cloud_games.h"
#include "desktop/stand_ins/cloud/folder_native_saved_games.h"
#include "desktop/stand_ins/disk_free_space.h"
#include "desktop/stand_ins/drawn_native_ui.h"
#include "desktop/stand_ins/drawn_web_views.h"
#include "desktop/stand_ins/file_notifications.h"
#include "desktop/stand_ins/interface_reachability.h"
#include "desktop/stand_ins/locale_consent.h"
#include "desktop/web/curl_http_client.h"
#include "engine/resources.h"
#include "engine/time/clock.h"
#include "platform/platform.h"
#include "services/local_services.h"
#include "studio/bucket.h"

namespace lookwell {
namespace {

// Without a remote_config.json among the resources the services start from an empty JSON object.
// Their time comes from the game's Clock, in whole seconds, so under a scripted run's virtual
// clock they agree with the game about the time.
std::shared_ptr<services::LocalServices> StartLocalServices() {
  return std::make_shared<services::LocalServices>(services::LocalServices::Options{
      .objects = studio::MakeObject,
      .remoteConfig = Resources::ReadFile("remote_config.json").value_or("{}"),
      .now = [] { return std::chrono::system_clock::from_time_t(Clock::UtcNow().ToUnixSeconds()); },
  });
}

// A script must not open anything on the desktop, so its links go to a recorder instead.
std::shared_ptr<LinkOpener> MakeLinkOpener(const RunOptions& options) {
  if (options.isScripted) return std::make_shared<RecordingLinkOpener>();
  return std::make_shared<SystemLinkOpener>();
}

// Reads Device for the data folder, so Device has to be filled in before this runs.
void ProvideStorage(const RunOptions& options, const std::filesystem::path& cloudSaveDir) {
  const std::filesystem::path& dataFolder = Device::Current().dataFolder;
  const auto freeSpace = std::make_shared<DiskFreeSpace>(dataFolder);
  // Empty unless the run names a figure, which lets a script play with a storage of its choosing.
  freeSpace->overrideMegabytes = options.freeMegabytes;
  Platform::Provide<FreeSpace>(freeSpace);

  // An empty cloudSaveDir means a "cloud" folder inside the data folder, so the saves of separate
  // data folders stay apart by default.
  const CloudFolder cloud(cloudSaveDir.empty() ? dataFolder / "cloud" : cloudSaveDir, dataFolder);
  Platform::Provide<CloudGames>(std::make_shared<FolderCloudGames>(cloud));
  // Both services are given the same cloud folder. NativeSavedGames is provided for iOS alone, so
  // code for other devices must not count on finding it.
  if (options.device == DeviceKind::Ios) {
    Platform::Provide<NativeSavedGames>(std::make_shared<FolderNativeSavedGames>(cloud));
  }
}

// Takes the version from the AppSettings in Platform, and so can run only after those have been
// provided.
void ProvideAdsAndAttribution(const std::filesystem::path& sdkFolder) {
  const std::string& version = Platform::Get<AppSettings>().app.version;
  Platform::Provide<DeviceIdentity>(std::make_shared<LocalDeviceIdentity>(sdkFolder));
  Platform::Provide<InstallReferrer>(std::make_shared<LocalInstallReferrer>(sdkFolder, version));
  Platform::Provide<AttributionSdk>(std::make_shared<LocalAttribution>(sdkFolder));
  Platform::Provide<PreBiddingSdk>(std::make_shared<HousePreBidding>());
  Platform::Provide<MediationSdk>(std::make_shared<HouseMediation>());
}

}  // namespace

// Services end in the reverse of this order, so each comes after those that it uses.
void ProvideStandIns(const RunOptions& options, AppSettings settings) {
  // Read before the settings are moved into Complete below. An empty endpoint means that the
  // object store is the local one, which the reachability service is told.
  const bool isStoreLocal = settings.objectStore.endpoint.empty();
  Platform::Provide<NetworkReachability>(std::make_shared<InterfaceReachability>(isStoreLocal));
  const auto localServices = StartLocalServices();
  Platform::Provide(localServices);
  // Platform gets the completed settings, not the ones passed in. Later steps fetch them from
  // there, since the parameter has been moved from.
  Platform::Provide(std::make_shared<AppSettings>(localServices->Complete(std::move(settings))));
  Platform::Provide<HttpClient>(std::make_shared<CurlHttpClient>());
  const auto sdkFolder = Device::Current().dataFolder / "sdk";
  Platform::Provide<BackendSuite>(std::make_shared<LocalBackendSuite>(sdkFolder));
  Platform::Provide<SecondAnalytics>(std::make_shared<LocalSecondAnalytics>(sdkFolder));
  ProvideAdsAndAttribution(sdkFolder);
  Platform::Provide<LinkOpener>(MakeLinkOpener(options));
  // One object serves as both NativeDialogs and ReviewService, so the two share whatever state it
  // holds.
  const auto nativeUi = std::make_shared<DrawnNativeUi>();
  Platform::Provide<NativeDialogs>(nativeUi);
  Platform::Provide<ReviewService>(nativeUi);
  Platform::Provide<WebViewService>(std::make_shared<DrawnWebViews>());
  Platform::Provide<ConsentService>(std::make_shared<LocaleConsent>(Device::Current().locale));
  Platform::Provide<NotificationService>(std::make_shared<FileNotifications>(sdkFolder));
  // A scripted run gets no Haptics at all, rather than a silent one.
  if (!options.isScripted) Platform::Provide<Haptics>(SdlHaptics::Open());
  // Comes late because cloudSaveDir is read from the completed settings.
  ProvideStorage(options, Platform::Get<AppSettings>().cloudSaveDir);
}

}  // namespace lookwell
