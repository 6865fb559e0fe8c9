#include "foundation/spare/tasks_extension.h"

namespace lookwell {

Task<> TasksExtension::WaitUntil(std::function<bool()> predicate, CancellationToken token,
                                 int milliseconds) {
  const Wait cancelled = Until([token] { return token.IsCancelled(); });
  try {
    while (!token.IsCancelled() && !predicate()) {
      const Task<> pause = WaitForEither(RealSeconds(milliseconds / 1000.0), cancelled);
      co_await pause;
    }
  } catch (...) {
    // A condition that cannot be asked will never hold, so the wait is over.
  }
}

Task<> TasksExtension::SkipCancelException(Task<> task) {
  co_await task.Completion();
  if (task.Status() != TaskStatus::Cancelled) task.Result();
}

Task<> TasksExtension::FromCallback(std::function<void(Action)> action, CancellationToken token) {
  const auto withValue = [&action](std::function<void(bool)> complete) {
    action([complete] { complete(true); });
  };
  const Task<bool> called = FromCallback<bool>(withValue, token);
  co_await called;
}

Task<> TasksExtension::WaitForEither(Wait first, Wait second) {
  const Wait either = Until([=] { return first.await_ready() || second.await_ready(); });
  co_await either;
}

}  // namespace lookwell
