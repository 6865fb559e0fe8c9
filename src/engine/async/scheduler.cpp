/*
 * Keeps suspended coroutines in a process-wide list, each with its control block and a condition.
 * Wait puts them there from any thread; ResumeDue, called once a frame, resumes those that are due
 * and destroys those that should end. DestroyAll empties the list at quit.
 */
#include "engine/async/scheduler.h"

#include <mutex>
#include <vector>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/time/time.h"

namespace lookwell {
namespace {

// Sums of frame lengths fall a hair short of the round numbers that waits ask for.
constexpr double kRoundingSeconds = 1e-6;

struct Suspended {
  std::coroutine_handle<> frame;
  std::shared_ptr<CoroutineControl> control;
  std::function<bool()> isDue;
};

class SuspendedList {
 public:
  void Add(Suspended coroutine) {
    std::lock_guard lock(mutex);
    list.push_back(std::move(coroutine));
  }

  // Emptying the list lets conditions and coroutines run without the mutex, so they can suspend
  // again without a deadlock.
  std::vector<Suspended> TakeAll() {
    std::lock_guard lock(mutex);
    return std::exchange(list, {});
  }

  // Coroutines that were suspended during the pass stay behind the older ones, which keeps the
  // order of waiting.
  void PutInFront(std::vector<Suspended> older) {
    std::lock_guard lock(mutex);
    list.insert(list.begin(), std::move_iterator(older.begin()), std::move_iterator(older.end()));
  }

 private:
  std::mutex mutex;
  std::vector<Suspended> list;
};

// The control is asked first, so the condition of an ended coroutine, which may refer to things
// already gone, isn't called. A condition that throws ends its coroutine.
bool IsDueOrEnded(Suspended& coroutine) {
  try {
    return coroutine.control->ShouldEnd() || coroutine.isDue();
  } catch (...) {
    Log::Exception(std::current_exception());
    coroutine.control->stopped = true;
    return true;
  }
}

// At clock 2, a wait of 0.5 is due from 2.499999. The frame test makes even a wait of 0 last into
// a later frame.
Wait WaitOn(double (*clock)(), double seconds) {
  return Wait([clock, due = clock() + seconds - kRoundingSeconds, start = Time::FrameCount()] {
    return Time::FrameCount() > start && clock() >= due;
  });
}

}  // namespace

void Scheduler::Suspend(std::coroutine_handle<> frame, std::shared_ptr<CoroutineControl> control,
                        std::function<bool()> isDue) {
  ProcessState<SuspendedList>().Add({frame, std::move(control), std::move(isDue)});
}

void Scheduler::ResumeDue() {
  auto& list = ProcessState<SuspendedList>();
  // One coroutine's end can make another due, and a chain of them should not take a frame a link.
  for (bool progressed = true; progressed;) {
    progressed = false;
    std::vector<Suspended> waiting;
    for (Suspended& coroutine : list.TakeAll()) {
      if (!IsDueOrEnded(coroutine)) {
        waiting.push_back(std::move(coroutine));
        continue;
      }
      progressed = true;
      if (coroutine.control->ShouldEnd()) {
        coroutine.frame.destroy();
      } else {
        coroutine.frame.resume();
      }
    }
    list.PutInFront(std::move(waiting));
  }
}

// Destroying a frame runs destructors that may suspend further coroutines, hence the repeat until
// nothing is left.
void Scheduler::DestroyAll() {
  auto& list = ProcessState<SuspendedList>();
  for (auto all = list.TakeAll(); !all.empty(); all = list.TakeAll()) {
    for (Suspended& coroutine : all) coroutine.frame.destroy();
  }
}

// Off the main thread this is false without asking the condition, so the coroutine suspends and
// continues on the main thread.
bool Wait::await_ready() const { return Application::IsMainThread() && isDue(); }

Wait Seconds(double seconds) { return WaitOn(&Time::Now, seconds); }

Wait RealSeconds(double seconds) { return WaitOn(&Time::Real, seconds); }

Wait Frames(int count) {
  return Wait([due = Time::FrameCount() + count] { return Time::FrameCount() >= due; });
}

Wait SwitchToMainThread() {
  return Wait([] { return true; });
}

}  // namespace lookwell
