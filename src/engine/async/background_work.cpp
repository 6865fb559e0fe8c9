#include "engine/async/background_work.h"

#include <condition_variable>
#include <mutex>

#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct Counter {
  std::mutex mutex;
  std::condition_variable idle;
  int count = 0;
};

// Tickets share the counter, since one may be dropped while the application is being torn down.
struct SharedCounter {
  std::shared_ptr<Counter> counter = std::make_shared<Counter>();
};

}  // namespace

BackgroundWork::Ticket BackgroundWork::Begin() {
  const auto counter = ProcessState<SharedCounter>().counter;
  std::lock_guard lock(counter->mutex);
  ++counter->count;
  return Ticket(counter.get(), [counter](void*) {
    std::lock_guard lock(counter->mutex);
    if (--counter->count == 0) counter->idle.notify_all();
  });
}

bool BackgroundWork::IsIdle() {
  Counter& counter = *ProcessState<SharedCounter>().counter;
  std::lock_guard lock(counter.mutex);
  return counter.count == 0;
}

void BackgroundWork::WaitUntilIdle() {
  Counter& counter = *ProcessState<SharedCounter>().counter;
  std::unique_lock lock(counter.mutex);
  counter.idle.wait(lock, [&] { return counter.count == 0; });
}

}  // namespace lookwell
