/*
 * Turns each delay into a routine that waits once and then runs the action; calls without an owner
 * use the singleton as theirs.
 */
#include "foundation/delay_call.h"

namespace lookwell {
namespace {

// Taken by value, so that the routine keeps its own copies while suspended after the caller has
// returned.
Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  if (action) action();
}

}  // namespace

RoutineHandle DelayCall::Run(const Lifetime& owner, float delaySeconds, Action action) {
  return CallAfter(Seconds(delaySeconds), std::move(action)).Start(owner);
}

RoutineHandle DelayCall::Run(float delaySeconds, Action action) {
  return Run(Instance(), delaySeconds, std::move(action));
}

RoutineHandle DelayCall::SkipFrames(const Lifetime& owner, int frames, Action action) {
  return CallAfter(Frames(frames), std::move(action)).Start(owner);
}

RoutineHandle DelayCall::SkipFrames(int frames, Action action) {
  return SkipFrames(Instance(), frames, std::move(action));
}

}  // namespace lookwell
