/*
 * Logs save requests without touching any storage.
 */
#include "data/cloud/dummy_play_save_provider.h"

#include "data/save/game_save.h"
#include "engine/core/log.h"

namespace lookwell {

void DummyPlaySaveProvider::InitialLoadSavings() { Log::Info("[PlayService] InitialLoadSavings"); }

void DummyPlaySaveProvider::LoadSavings() { Log::Info("[PlayService] LoadSavings"); }

void DummyPlaySaveProvider::FetchSavings() { Log::Info("[PlayService] Fetch data"); }

// The whole progress goes to the log as JSON; none of it can be read back.
void DummyPlaySaveProvider::Save() { Log::Info("[PlayService] Save game {}", GameSave::ToJson()); }

}  // namespace lookwell
