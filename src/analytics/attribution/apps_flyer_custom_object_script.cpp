/*
 * Starts the attribution SDK with the back end's instance id as customer id. OnCreate calls Init
 * at once if the id is settled, or else subscribes and lets the event call it. The listener
 * methods only pass what they receive to the SDK's log.
 */
#include "analytics/attribution/apps_flyer_custom_object_script.h"

#include "data/backend/firebase_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

struct StartUp {
  bool isInitialized = false;
};

// For the listener methods, which the SDK itself calls; elsewhere Find is used and a null SDK is
// handled.
AttributionSdk& Sdk() { return Platform::Get<AttributionSdk>(); }

}  // namespace

std::string AppsFlyerCustomObjectScript::AppsFlyerId() {
  if (Device::Current().kind == DeviceKind::Editor) return "fake_AppsFlyerId_01";
  auto* sdk = Platform::Find<AttributionSdk>();
  return sdk ? sdk->DeviceId() : "";
}

void AppsFlyerCustomObjectScript::OnCreate() {
  SetInstance(*this);
  // The flag lives in process state, so a component created later stops here too.
  if (std::exchange(ProcessState<StartUp>().isInitialized, true)) return;
  const std::string id = FirebaseManager::FbInstanceID();
  // A set flag is enough, even with an empty id.
  if (FirebaseManager::isGetFBInstanceID() || !id.empty()) return Init(id);
  instanceIdArrived = FirebaseManager::OnGetFBAnalyticInstanceId().Subscribe(
      *this, [this](const std::string& fetchedId) { Init(fetchedId); });
}

void AppsFlyerCustomObjectScript::Init(const std::string& customerUserId) {
  // Ends the wait, so another id event cannot start the SDK again.
  instanceIdArrived.Cancel();
  auto* sdk = Platform::Find<AttributionSdk>();
  if (!sdk) return;
  sdk->SetIsDebug(false);
  sdk->InitSdk(devKey, appID, *this);
  sdk->SetCustomerUserId(customerUserId);
  sdk->StartSdk();
  sdk->StartAdRevenue(false);
  // Comes last because the id is read from the SDK.
  Preferences::SetString(kIdKey, AppsFlyerId());
}

void AppsFlyerCustomObjectScript::onConversionDataSuccess(const std::string& conversionData) {
  Sdk().WriteLog("didReceiveConversionData", conversionData);
}

void AppsFlyerCustomObjectScript::onConversionDataFail(const std::string& error) {
  Sdk().WriteLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerCustomObjectScript::onAppOpenAttribution(const std::string& attributionData) {
  Sdk().WriteLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerCustomObjectScript::onAppOpenAttributionFailure(const std::string& error) {
  Sdk().WriteLog("onAppOpenAttributionFailure", error);
}

}  // namespace lookwell
