/*
 * Settles how tasks end: the first outcome to claim a task is stored, then published through its
 * status, and is rethrown to whoever asks for the result.
 */
#include "engine/async/task.h"

#include "engine/core/log.h"

namespace lookwell {
namespace detail {
namespace {

// Rethrowing is how the type behind an exception_ptr can be learned.
bool IsCancellation(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TaskOutcome::~TaskOutcome() {
  if (exception && !observed) Log::Exception(exception);
}

bool TaskOutcome::TryFail(std::exception_ptr failure) {
  if (IsCancellation(failure)) return TryCancel();
  if (!Claim()) return false;
  exception = failure;
  // Set after the exception, so a thread that sees Faulted can read it.
  status = TaskStatus::Faulted;
  return true;
}

bool TaskOutcome::TryCancel() {
  if (!Claim()) return false;
  status = TaskStatus::Cancelled;
  return true;
}

void TaskOutcome::ThrowUnlessSucceeded() {
  switch (status) {
    case TaskStatus::Succeeded: return;
    case TaskStatus::Running: throw std::logic_error("The task has not completed");
    case TaskStatus::Cancelled: throw OperationCancelled();
    case TaskStatus::Faulted: observed = true; std::rethrow_exception(exception);
  }
}

}  // namespace detail

Task<> Delay(double seconds, CancellationToken token) {
  // Cancelling the token makes the wait due early; the check after it then turns that into
  // OperationCancelled.
  const Wait over(
      [time = Seconds(seconds), token] { return token.IsCancelled() || time.await_ready(); });
  co_await over;
  token.ThrowIfCancelled();
}

}  // namespace lookwell
