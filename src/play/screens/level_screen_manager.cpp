/*
 * Tags crash reports with the name of a level scene's root, when a backend is there.
 */
#include "play/screens/level_screen_manager.h"

#include "platform/backend/backend_suite.h"
#include "platform/platform.h"

namespace lookwell {

void LevelScreenManager::NameScreenInCrashReports(const std::string& name) {
  if (auto* backend = Platform::Find<BackendSuite>()) backend->SetCrashKey("Screen", name);
}

}  // namespace lookwell
