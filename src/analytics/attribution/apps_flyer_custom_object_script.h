#pragma once

#include <string>

#include "engine/core/event.h"
#include "foundation/singletons/persistent_singleton.h"
#include "platform/attribution/attribution_sdk.h"

namespace lookwell {

// Starts the attribution SDK, once a run, as soon as the back end's instance id is known.
class AppsFlyerCustomObjectScript : public PersistentSingleton<AppsFlyerCustomObjectScript>,
                                    public IConversionDataListener {
 public:
  // The preference that keeps AppsFlyerId for the REST analytics.
  static constexpr char kIdKey[] = "AppsflyerID";

  // The SDK's id for this device.
  static std::string AppsFlyerId();

  void Init(const std::string& customerUserId);

  // The game makes no use of what these bring, beyond the SDK's own log.
  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  std::string devKey;
  std::string appID;

 private:
  void OnCreate() override;

  Subscription instanceIdArrived;
};

}  // namespace lookwell
