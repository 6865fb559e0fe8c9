/*
 * Starts routines and ties an awaited one to its parent, through control blocks that outlive the
 * coroutine frames.
 */
#include "engine/async/routine.h"

#include "engine/core/log.h"

namespace lookwell {

void Routine::promise_type::unhandled_exception() const {
  Log::Exception(std::current_exception());
}

Routine::~Routine() {
  if (frame) frame.destroy();
  awaited.Stop();
}

RoutineHandle Routine::Start(LifetimeToken owner) {
  if (!frame || !owner.IsAlive()) return {};
  const auto control = frame.promise().Control();
  control->owner = std::move(owner);
  // The handle is cleared first, because a finished coroutine frees its own frame and the
  // destructor must not destroy it again.
  std::exchange(frame, {}).resume();
  return RoutineHandle(control);
}

bool Routine::RunInside(std::coroutine_handle<> parent,
                        std::shared_ptr<CoroutineControl> parentControl) {
  awaited = Start(parentControl->owner);
  // A parent that should end is suspended even if its child has finished, so that the scheduler
  // destroys it.
  if (!awaited.IsRunning() && !parentControl->ShouldEnd()) return false;
  Scheduler::Suspend(parent, std::move(parentControl),
                     [child = awaited] { return !child.IsRunning(); });
  return true;
}

}  // namespace lookwell
