/*
 * Starts crash reporting when the dependency check reports the suite as available, and does
 * nothing otherwise.
 */
#include "data/backend/crashlytics_init.h"

#include "data/backend/firebase_manager.h"
#include "engine/core/log.h"
#include "engine/objects/game_object.h"
#include "platform/backend/backend_suite.h"
#include "platform/platform.h"

namespace lookwell {

void CrashlyticsInit::OnCreate() {
  // The handler below is tied to this component, so the object must outlive its scene in case the
  // check ends after a scene change.
  Object().KeepAcrossScenes();
  FirebaseManager::WhenInited(*this, [](bool available) {
    if (!available) return;
    Platform::Get<BackendSuite>().StartCrashReporting();
    Log::Info("{}Crash reporting has started", FirebaseManager::taglog);
  });
}

}  // namespace lookwell
