#pragma once

#include "engine/async/task.h"
#include "engine/core/log.h"

namespace lookwell {

// Ways to combine tasks. Whatever has to wait continues on the main thread, on real time.
class TasksExtension {
 public:
  // Milliseconds.
  static constexpr int FrameTime = 16;

  // Cancels the source unless it has completed within that time.
  template <class T>
  static void CancelAfter(TaskSource<T> source, double seconds) {
    const Task<> end = WaitForEither(source.GetTask().Completion(), RealSeconds(seconds));
    Then(end, [source] { source.TrySetCancelled(); });
  }

  // Never fails: a cancelled token or a predicate that throws ends the wait too.
  static Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                          int milliseconds = FrameTime);

  // Logs the task's failure as soon as it happens.
  template <class T>
  static void AvoidUnobserved(Task<T> task) {
    Then(task, [task] {
      if (task.Status() == TaskStatus::Faulted) LogExceptions([&] { task.Result(); });
    });
  }

  // The task's own outcome, or cancelValue if the token is cancelled first.
  template <class T>
  static Task<T> WithFastCancellationSafe(Task<T> task, CancellationToken token,
                                          T cancelValue = T()) {
    const Wait either = Until([=] { return task.IsCompleted() || token.IsCancelled(); });
    co_await either;
    if (task.IsCompleted()) co_return task.Result();
    AvoidUnobserved(task);
    co_return cancelValue;
  }

  // Turns a cancellation into success.
  static Task<> SkipCancelException(Task<> task);

  // Calls the action at once with a callback whose first call completes the task; so does the
  // token.
  template <class T>
  static Task<T> FromCallback(const std::function<void(std::function<void(T)>)>& action,
                              CancellationToken token = {}) {
    const TaskSource<T> source;
    action([source](T value) { source.TrySetResult(std::move(value)); });
    return WithFastCancellationSafe(source.GetTask(), token);
  }
  static Task<> FromCallback(std::function<void(Action)> action, CancellationToken token = {});

  // The same outcome, delivered on the main thread.
  template <class T>
  static Task<T> RunInMainThread(Task<T> task) {
    co_return co_await task;
  }

 private:
  static Task<> WaitForEither(Wait first, Wait second);

  template <class T>
  static Task<> Then(Task<T> task, Action action) {
    co_await task.Completion();
    action();
  }
};

}  // namespace lookwell
