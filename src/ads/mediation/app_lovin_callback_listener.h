/*
 * Declares the one object that receives all three ad formats for AppLovinProvider. The provider
 * assigns the same instance to its interstitial, rewarded and banner listener slots, then calls
 * Init once the SDK is up. From then on the private handlers are reached only through the SDK's
 * events.
 */
#pragma once

#include "ads/mediation/app_lovin_provider.h"
#include "ads/providers/callback_listeners.h"
#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// Logs the mediation SDK's callbacks, raises them again as its own events and reports revenue to
// the attribution SDK, all on the SDK's thread.
class AppLovinProvider::AppLovinCallBackListener
    : public PersistentSingleton<AppLovinCallBackListener>,
      public IInterstitialCallbackListener,
      public IRewardedCallbackListener,
      public IBannerCallbackListener {
 public:
  // Once, when the SDK has started.
  void Init();

 private:
  // Static, as are the next two: they touch no member, so callbacks share nothing through them.
  static void Log(const char* callbackName, const std::string& adUnitId);
  static void Log(const char* callbackName, const std::string& adUnitId, int errorCode);
  // Takes the ad type from the handler, which knows the format by the event it is bound to.
  static void ReportRevenue(const std::string& adUnitId, const AdInfo& adInfo, AdType type);

  // Each handler's parameters must fit the SDK event that Init binds it to; changing one alone
  // breaks the binding.
  void onInterstitialLoadedEvent(const std::string& adUnitId);
  void OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode);
  void OnInterstitialClicked(const std::string& adUnitId);
  void OnInterstitialShown(const std::string& adUnitId);
  void OnInterstitialClosed(const std::string& adUnitId, const AdInfo&);
  void OnInterstitialFailedToShow(const std::string& adUnitId, int errorCode);
  void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

  void OnRewardedAdLoadedEvent(const std::string& adUnitId);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo&);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId);
  void OnRewardRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

  // A failed banner load is only reported; the listener doesn't try again.
  void OnBannerAdLoadedEvent(const std::string& adUnitId);
  void OnBannerAdLoadFailedEvent(const std::string& adUnitId, int errorCode);
  void OnBannerAdClickedEvent(const std::string& adUnitId);
  void OnBannerAdExpandedEvent(const std::string& adUnitId);
  void OnBannerAdCollapsedEvent(const std::string& adUnitId);
  void OnBannerRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
};

}  // namespace lookwell
