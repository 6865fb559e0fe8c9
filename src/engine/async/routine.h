#pragma once

#include <exception>
#include <utility>

#include "engine/async/scheduler.h"

namespace lookwell {

// Names a started routine, for stopping it. Dropping it stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<CoroutineControl> control) : control(std::move(control)) {}

  bool IsRunning() const { return control && !control->ShouldEnd(); }
  // A routine that stops itself runs on to its next wait.
  void Stop() {
    if (control) control->stopped = true;
  }

 private:
  std::shared_ptr<CoroutineControl> control;
};

// A coroutine that is spread over frames on the main thread. It does nothing until it is started
// (see also Component::StartRoutine) or awaited; an exception ends it and is logged.
class [[nodiscard]] Routine {
 public:
  class promise_type {
   public:
    ~promise_type() { control->stopped = true; }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;
    const std::shared_ptr<CoroutineControl>& Control() const { return control; }

   private:
    std::shared_ptr<CoroutineControl> control = std::make_shared<CoroutineControl>();
  };

  Routine(Routine&& other) noexcept
      : frame(std::exchange(other.frame, {})), awaited(std::exchange(other.awaited, {})) {}
  ~Routine();

  // Runs it up to its first wait. It ends when the owner does.
  RoutineHandle Start(const Lifetime& owner) { return Start(owner.Token()); }

  // Awaiting runs it as a step of the awaiting coroutine, with which it ends.
  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> parent) {
    return RunInside(parent, parent.promise().Control());
  }
  void await_resume() const {}

 private:
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame(frame) {}
  RoutineHandle Start(LifetimeToken owner);
  bool RunInside(std::coroutine_handle<> parent, std::shared_ptr<CoroutineControl> parentControl);

  Frame frame;
  RoutineHandle awaited;
};

}  // namespace lookwell
