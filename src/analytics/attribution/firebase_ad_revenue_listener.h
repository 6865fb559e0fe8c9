/*
 * Declares the ad revenue listener and the installer that adds it to the service container.
 * Initialization subscribes to the SDK and Dispose lets go through the listening member. The
 * private handlers differ only in the format text they pass to SendEvent.
 */
#pragma once

#include <string>

#include "analytics/event_parameters.h"
#include "engine/async/task.h"
#include "foundation/container/service_installer.h"
#include "platform/ads/ad_info.h"

namespace lookwell {

// Reports every paid impression of the mediation SDK to the back end's analytics.
class FirebaseAdRevenueListener final : public IContainerMember, public Lifetime {
 public:
  void Initialization() override;
  void Dispose() override { listening.Renew(); }

  // From any thread.
  Task<> SendEvent(AdInfo adInfo, std::string advertisementType);
  void SendCustomEvent(const std::string& eventName, const EventParameters& param = {}) const;

 private:
  // The handlers ignore the callback's string and start the task without waiting for it.
  void Interstitial_OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    SendEvent(adInfo, "interstitial");
  }
  void RewardedInterstitial_OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    SendEvent(adInfo, "rewarded_interstitial");
  }
  void Rewarded_OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    SendEvent(adInfo, "rewarded");
  }
  void Banner_OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    SendEvent(adInfo, "banner");
  }

  // Governs the SDK subscriptions apart from the object's own Lifetime base, so Dispose can end
  // them while the object still exists.
  Lifetime listening;
};

class FirebaseAnalyticsInstaller : public ServiceInstaller {
 public:
  void InstallBindings(IContainer& container) override {
    container.AddInstance(std::make_shared<FirebaseAdRevenueListener>());
  }
};

}  // namespace lookwell
