#pragma once

#include "engine/async/task.h"

namespace lookwell {

// Runs jobs off the main thread, each on a thread of its own that is joined at quit. A job counts
// as BackgroundWork except while it sleeps.
class Workers {
 public:
  template <class Job>
  static auto Run(Job job) {
    using T = std::invoke_result_t<Job>;
    TaskSource<T> source;
    Launch([source, job = std::move(job)]() mutable {
      try {
        if constexpr (std::is_void_v<T>) {
          job();
          source.TrySetResult();
        } else {
          source.TrySetResult(job());
        }
      } catch (...) {
        source.TrySetException(std::current_exception());
      }
    });
    return source.GetTask();
  }

  // For jobs: waits on the frames' real time. False when the game quits, which ends it at once.
  static bool Sleep(double seconds);
  // Cancelled when the game quits; a job that blocks on anything else must watch it.
  static CancellationToken QuitToken();

 private:
  friend class Application;
  static void Launch(std::function<void()> job);
  static void WakeSleepers();
  static void JoinAll();
};

}  // namespace lookwell
