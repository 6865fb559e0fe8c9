#pragma once

#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// Delivers the stand-in SDKs' callbacks off the main thread, as real SDKs may, one at a time and in
// order. They leave at the end of a frame and count as background work, so a scripted run always
// meets their effects in the next frame. None runs once the game has begun to quit.
class SdkThread : public PersistentSingleton<SdkThread> {
 public:
  // Main thread only.
  static void Post(Action callback) { Instance().posted.push_back(std::move(callback)); }

 private:
  void OnLateStep() override;

  std::vector<Action> posted;
  std::optional<Task<>> delivery;
};

}  // namespace lookwell
