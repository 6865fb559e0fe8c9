/*
 * Turns the mediation SDK's revenue callbacks into "ad_impression" events for the back end.
 * Initialization subscribes one handler for each of four ad formats, and each handler starts
 * SendEvent, which moves to the main thread before SendCustomEvent reports.
 */
#include "analytics/attribution/firebase_ad_revenue_listener.h"

#include "analytics/debug/verbose.h"
#include "analytics/event_receivers.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/platform.h"

namespace lookwell {

void FirebaseAdRevenueListener::Initialization() {
  auto* sdk = Platform::Find<MediationSdk>();
  if (!sdk) return;
  const auto listen = [this](AdCallbacks& callbacks, auto handler) {
    // The handlers hold a bare this, so the subscription is tied to the listening member.
    callbacks.RevenuePaid.Subscribe(listening, std::bind_front(handler, this));
  };
  listen(sdk->interstitial, &FirebaseAdRevenueListener::Interstitial_OnAdRevenuePaidEvent);
  listen(sdk->rewardedInterstitial,
         &FirebaseAdRevenueListener::RewardedInterstitial_OnAdRevenuePaidEvent);
  listen(sdk->rewarded, &FirebaseAdRevenueListener::Rewarded_OnAdRevenuePaidEvent);
  listen(sdk->banner, &FirebaseAdRevenueListener::Banner_OnAdRevenuePaidEvent);
}

// Takes its arguments by value, since the coroutine may resume after the callback's references are
// gone.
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
  // The handlers do not await the task, so a failure is logged here instead of being thrown into
  // it.
  try {
    EventReceivers::ToBackend(eventName, param);
  } catch (const std::exception& error) {
    Verbose::Firebase().LogError({error.what()});
  }
}

}  // namespace lookwell
