#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/async/cancellation.h"
#include "engine/async/scheduler.h"

namespace lookwell {

enum class TaskStatus { Running, Succeeded, Faulted, Cancelled };

namespace detail {

// A task's outcome. The first to claim it writes it; the status then publishes it.
struct TaskOutcome {
  // Logs a failure that nobody looked at.
  ~TaskOutcome();

  bool Claim() { return !claimed.exchange(true); }
  bool TryFail(std::exception_ptr failure);
  bool TryCancel();
  void ThrowUnlessSucceeded();

  std::atomic<bool> claimed = false;
  std::atomic<bool> observed = false;
  std::atomic<TaskStatus> status = TaskStatus::Running;
  std::exception_ptr exception;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskOutcome {
  std::optional<TaskValue<T>> value;
};

template <class T>
class TaskPromise;

}  // namespace detail

// A result that arrives later, from a TaskSource or from a coroutine that returns Task. Such a
// coroutine starts at once on the calling thread and continues on the main thread after every
// wait. When it is a member of a Lifetime (a component, say), or takes one as its first parameter,
// it is cancelled when that ends.
template <class T = void>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

  TaskStatus Status() const { return state->status; }
  bool IsCompleted() const { return Status() != TaskStatus::Running; }

  // The value of a completed task; throws its failure, or OperationCancelled.
  T Result() const {
    state->ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) return *state->value;
  }

  bool await_ready() const { return Completion().await_ready(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    Completion().await_suspend(frame);
  }
  T await_resume() const { return Result(); }

  // Waits for any outcome, without throwing.
  Wait Completion() const {
    return Wait([task = *this] { return task.IsCompleted(); });
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state;
};

// Completes a task by hand, from any thread. Only the first outcome counts.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(state); }

  bool TrySetResult(detail::TaskValue<T> value = {}) const {
    if (!state->Claim()) return false;
    state->value = std::move(value);
    state->status = TaskStatus::Succeeded;
    return true;
  }
  bool TrySetException(std::exception_ptr failure) const { return state->TryFail(failure); }
  bool TrySetCancelled() const { return state->TryCancel(); }

 private:
  std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
};

// Completes after that much game time, or is cancelled as soon as the token is.
Task<> Delay(double seconds, CancellationToken token = {});

namespace detail {

template <class T>
struct TaskReturn {
  void return_value(T value) const { source.TrySetResult(std::move(value)); }
  TaskSource<T> source;
};

template <>
struct TaskReturn<void> {
  void return_void() const { source.TrySetResult(); }
  TaskSource<> source;
};

template <class T>
class TaskPromise : public TaskReturn<T> {
 public:
  TaskPromise() = default;
  // GCC 12 lets no constraint or conversion match the object of a member coroutine, so the test
  // for a Lifetime is made inside.
  template <class First, class... Rest>
  explicit TaskPromise([[maybe_unused]] First&& first, Rest&&...) {
    if constexpr (std::is_convertible_v<decltype(std::addressof(first)), const Lifetime*>) {
      control->owner = first.Token();
    }
  }
  ~TaskPromise() { this->source.TrySetCancelled(); }

  Task<T> get_return_object() const { return this->source.GetTask(); }
  std::suspend_never initial_suspend() const { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void unhandled_exception() const { this->source.TrySetException(std::current_exception()); }
  const std::shared_ptr<CoroutineControl>& Control() const { return control; }

 private:
  std::shared_ptr<CoroutineControl> control = std::make_shared<CoroutineControl>();
};

}  // namespace detail
}  // namespace lookwell
