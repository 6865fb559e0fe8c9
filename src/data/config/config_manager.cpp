/*
 * Loads the remote values and then the level catalogue, both kept in one process-wide Configs.
 * Firebase becoming available starts the first load, and the end of that load starts the second.
 * Each step subscribes to the next event before it can be raised.
 */
#include "data/config/config_manager.h"

#include "data/backend/firebase_manager.h"
#include "engine/async/workers.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

constexpr const char* kTestContentModeKey = "isTestContentMode";

struct Configs {
  FirebaseConfig values;
  LevelOrderConfig catalogue;
};

}  // namespace

void ConfigManager::Init() {
  FirebaseManager::Inited().Subscribe(Lifetime::Process(), FirebaseManager_Inited);
  if (FirebaseManager::isAvailable()) TryToLoadConfigs();
}

FirebaseConfig& ConfigManager::FirebaseConfig() { return ProcessState<Configs>().values; }

LevelOrderConfig& ConfigManager::LevelOrderConfig() { return ProcessState<Configs>().catalogue; }

int ConfigManager::isTestContentMode() { return Preferences::GetInt(kTestContentModeKey, 0); }

void ConfigManager::SetIsTestContentMode(int mode) {
  Preferences::SetInt(kTestContentModeKey, mode);
}

void ConfigManager::FirebaseManager_Inited(bool available) {
  if (!available) return;
  for (const char* service : {"Analytics", "Crash reporting", "Messaging", "Remote config"}) {
    Log::Info("[Firebase] {} started", service);
  }
  Log::Info("[Firebase] Firebase Version: {}", Version);
  TryToLoadConfigs();
}

void ConfigManager::TryToLoadConfigs() {
  lookwell::FirebaseConfig::Loaded().Subscribe(Lifetime::Process(), FirebaseConfig_Downloaded);
  // Copied before the loads start, so a mode set later reaches the catalogue when this method next
  // runs.
  LevelOrderConfig().isTestContentMode = isTestContentMode();
  FirebaseConfig().LoadAsync();
}

// The result is ignored: after a failed download the catalogue still loads, with whatever values
// are in place.
void ConfigManager::FirebaseConfig_Downloaded(bool /*success*/) {
  Workers::Run([] { LevelOrderConfig().LoadAsync(); });
}

}  // namespace lookwell
