/*
 * Sets up analytics, attribution and advertising from the app settings of the build. Installers go
 * onto the context's own object and are listed in the context, while the trackers and controllers
 * become children of the root. The ad settings are neither: they are registered as a resource,
 * ahead of the components.
 */
#include "scenes/boot/analytics_and_ads.h"

#include "ads/mediation/max_sdk_project_settings.h"
#include "ads/reporting/analytic_interstitial_time_tracker.h"
#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "analytics/attribution/apps_flyer_custom_object_script.h"
#include "analytics/attribution/firebase_ad_revenue_listener.h"
#include "analytics/rest/rest_installers.h"
#include "foundation/container/project_context.h"
#include "platform/platform.h"
#include "platform/settings/app_settings.h"

namespace lookwell {
namespace {

// Of our REST analytics client, as the User-Agent header names it.
constexpr char kPluginVersion[] = "1.0.0";

// Puts the REST installers on one object and returns only the one that groups them, so the context
// lists a single entry for all. The group keeps them in the order user agent, web, analytics.
VantrelInstaller& AddRestInstallers(GameObject& object, const AnalyticsSettings& settings) {
  auto& userAgent = object.Add<UserAgentInstaller>();
  userAgent.version = kPluginVersion;
  auto& web = object.Add<WebInstaller>();
  web.token = settings.token;
  auto& analytics = object.Add<AnalyticsInstaller>();
  analytics.settings.destinationPath = settings.url;
  auto& all = object.Add<VantrelInstaller>();
  all.innerInstallers = {userAgent, web, analytics};
  return all;
}

void RegisterAdSettings(const AdSettings& settings) {
  MaxSdkProjectSettings asset;
  asset.MaxSdkKey = settings.sdkKey;
  asset.AndroidSettings = settings.android;
  asset.IosSettings = settings.ios;
  // The type's plain name is the key, so a lookup has to use that same name.
  Resources::Register(SimpleTypeName<MaxSdkProjectSettings>(), asset);
}

}  // namespace

void BuildAnalyticsAndAds(GameObject& root, ProjectContext& context) {
  const AppSettings& settings = Platform::Get<AppSettings>();
  RegisterAdSettings(settings.ads);
  context.installers.emplace_back(AddRestInstallers(context.Object(), settings.analytics));
  context.installers.emplace_back(context.Object().Add<FirebaseAnalyticsInstaller>());

  root.AddChild("AnalyticsEvents").Add<AnalyticsEvents>();
  auto& attribution = root.AddChild("Attribution").Add<AppsFlyerCustomObjectScript>();
  // Keys are set straight after the component is added, so they are in place before it is used.
  attribution.devKey = settings.attribution.devKey;
  attribution.appID = settings.attribution.appId;
  root.AddChild("UMAdsController").Add<UMAdsController>();
  root.AddChild("InterstitialTimeTracker").Add<AnalyticInterstitialTimeTracker>();
}

}  // namespace lookwell
