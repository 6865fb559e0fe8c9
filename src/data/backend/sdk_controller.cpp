/*
 * Gives two SDKs their first call at start-up: a crash key for the back-end suite, and a log line
 * with the second analytics library's version.
 */
#include "data/backend/sdk_controller.h"

#include "data/backend/firebase_manager.h"
#include "foundation/logger.h"
#include "platform/backend/backend_suite.h"
#include "platform/backend/second_analytics.h"
#include "platform/platform.h"

namespace lookwell {

void SDKController::Init() {
  // The key waits for the dependency check to end; AppMetricaSDK runs straight away in either
  // case.
  FirebaseManager::WhenInited(*this, CrashlyticsSDK);
  AppMetricaSDK();
}

void SDKController::CrashlyticsSDK(bool /*available*/) {
  Platform::Get<BackendSuite>().SetCrashKey("devBuild", "False");
}

void SDKController::AppMetricaSDK() {
  Utilities::Logger::Msg(Platform::Get<SecondAnalytics>().LibraryVersion());
}

}  // namespace lookwell
