/*
 * Lets tasks take from a shared count, retrying after each change until one succeeds or the token
 * is cancelled.
 */
#include "foundation/spare/async_semaphore.h"

namespace lookwell {

bool AsyncSemaphore::TryTake() const {
  int seen = *count;
  // A failed exchange reloads seen, so the loop tries again or stops at zero.
  while (seen > 0 && !count->compare_exchange_weak(seen, seen - 1)) {
  }
  return seen > 0;
}

Task<DisposableSource> SemaphoreExtensions::WaitAsyncModal(AsyncSemaphore semaphore,
                                                           CancellationToken token) {
  const Wait change = Until([=] { return token.IsCancelled() || semaphore.CurrentCount() > 0; });
  while (!token.IsCancelled()) {
    if (semaphore.TryTake()) co_return DisposableSource([semaphore] { semaphore.Release(); });
    co_await change;
  }
  co_return DisposableSource([] {});
}

}  // namespace lookwell
