#pragma once

#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// Runs an action later on the main thread. With an owner the call ends when the owner does; without
// one it outlives the scene. An empty action is skipped.
class DelayCall : public PersistentSingleton<DelayCall> {
 public:
  // Reaching this through Instance() is what creates the scheduler.
  void Init() {}

  // After that much game time, and never before the next frame.
  static RoutineHandle Run(const Lifetime& owner, float delaySeconds, Action action);
  static RoutineHandle Run(float delaySeconds, Action action);

  // For 0 or less, inside the call.
  static RoutineHandle SkipFrames(const Lifetime& owner, int frames, Action action);
  static RoutineHandle SkipFrames(int frames, Action action);

  static void Stop(RoutineHandle call) { call.Stop(); }
};

}  // namespace lookwell
