#include "analytics/attribution/firebase_ad_revenue_listener.h"

#include "analytics/debug/verbose.h"
#include "analytics/event_receivers.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/platform.h"

namespace lookwell {

void FirebaseAdRevenueListener::Initialization() {
  auto* sdk = Platform::Find<MediationSdk>();
  if (!sdk) return;
  const auto listen = [this](AdCallbacks& callbacks, const char* format) {
    callbacks.RevenuePaid.Subscribe(
        listening,
        [this, format](const std::string&, const AdInfo& adInfo) { SendEvent(adInfo, format); });
  };
  listen(sdk->interstitial, "interstitial");
  listen(sdk->rewardedInterstitial, "rewarded_interstitial");
  listen(sdk->rewarded, "rewarded");
  listen(sdk->banner, "banner");
}

Task<> FirebaseAdRevenueListener::SendEvent(AdInfo adInfo, std::string advertisementType) {
  co_await SwitchToMainThread();
  SendCustomEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                    {"ad_source", adInfo.networkName},
                                    {"ad_format", advertisementType},
                                    {"ad_unit_name", adInfo.adUnitIdentifier},
                                    {"currency", "USD"},
                                    {"value", adInfo.revenue}});
}

void FirebaseAdRevenueListener::SendCustomEvent(const std::string& eventName,
                                                const EventParameters& param) const {
  try {
    EventReceivers::ToBackend(eventName, param);
  } catch (const std::exception& error) {
    Verbose::Firebase().LogError({error.what()});
  }
}

}  // namespace lookwell
