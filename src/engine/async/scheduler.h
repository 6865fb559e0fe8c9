#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/lifetime.h"

namespace lookwell {

// What a running coroutine shares with those who may end it.
struct CoroutineControl {
  bool ShouldEnd() const { return stopped || !owner.IsAlive(); }

  LifetimeToken owner;
  std::atomic<bool> stopped = false;
};

// Holds every suspended routine and task, and resumes each on the main thread when it is due.
class Scheduler {
 public:
  // Any thread may hand a coroutine over.
  static void Suspend(std::coroutine_handle<> frame, std::shared_ptr<CoroutineControl> control,
                      std::function<bool()> isDue);
  static void ResumeDue();
  static void DestroyAll();
};

// Awaited in a routine or a task; continues on the main thread once the condition holds.
class Wait {
 public:
  explicit Wait(std::function<bool()> isDue) : isDue(std::move(isDue)) {}

  bool await_ready() const;
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    Scheduler::Suspend(frame, frame.promise().Control(), isDue);
  }
  void await_resume() const {}

 private:
  std::function<bool()> isDue;
};

// Game time. Even a wait of 0 lasts until the next frame.
Wait Seconds(double seconds);
// Time that is neither scaled nor capped.
Wait RealSeconds(double seconds);
// No wait at all for 0 or less.
Wait Frames(int count);
inline Wait NextFrame() { return Frames(1); }
// Asks at once, then every frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
// No wait at all on the main thread.
Wait SwitchToMainThread();

}  // namespace lookwell
