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
  using RevenueEvent = Event<const std::string&, const AdInfo&>;
  using FailureCallback = Event<const std::string&, int>;

  template <class... Details>
  void Relay(Event<const std::string&, Details...>& callback, const char* name,
             const Event<>& event);
  void Relay(FailureCallback& callback, const char* name, const Event<const std::string&>& event);
  void RelayRevenue(RevenueEvent& callback, AdType type, const RevenueEvent& event);
};

}  // namespace lookwell
