#pragma once

#include "engine/async/task.h"
#include "foundation/spare/disposable_source.h"

namespace lookwell {

// A count that tasks wait for without blocking a thread. Copies share it; any thread may release.
class AsyncSemaphore {
 public:
  explicit AsyncSemaphore(int count) : count(std::make_shared<std::atomic<int>>(count)) {}

  int CurrentCount() const { return *count; }
  bool TryTake() const;
  void Release() const { ++*count; }

 private:
  std::shared_ptr<std::atomic<int>> count;
};

class SemaphoreExtensions {
 public:
  // Disposing of the handle gives the count back. A cancelled wait yields one that gives nothing.
  static Task<DisposableSource> WaitAsyncModal(AsyncSemaphore semaphore, CancellationToken token);
};

}  // namespace lookwell
