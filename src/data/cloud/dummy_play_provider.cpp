/*
 * Stands in for a real sign-in by logging calls, remembering that Login ran and answering true at
 * once.
 */
#include "data/cloud/dummy_play_provider.h"

#include "engine/core/log.h"

namespace lookwell {

void DummyPlayProvider::Init() { Log::Info("[PlayService] Init"); }

void DummyPlayProvider::Login(std::function<void(bool)> complete) {
  Log::Info("[PlayService] Login");
  isLogged = true;
  if (complete) complete(true);
}

}  // namespace lookwell
