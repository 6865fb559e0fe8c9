/*
 * Keeps the start times of the work under way in one set behind a mutex. Begin adds an entry and
 * returns a ticket whose deleter removes it and wakes the waiters; the other methods query the set
 * or sleep until it changes.
 */
#include "engine/async/background_work.h"

#include <condition_variable>
#include <mutex>
#include <set>

#include "engine/core/process_state.h"

namespace lookwell {
namespace {

using RealClock = BackgroundWork::RealClock;

struct Counter {
  std::mutex mutex;
  std::condition_variable changed;
  // When each piece of work under way began.
  std::multiset<RealClock::time_point> begun;

  // The set is sorted, so its youngest entry speaks for all: with work begun at 3 and 6 and an age
  // of 5, this holds from 11 on. The caller must hold the mutex.
  bool IsAllOlder(RealClock::duration age) const {
    return begun.empty() || *begun.rbegin() + age <= RealClock::now();
  }
};

// Tickets share the counter, since one may be dropped while the application is being torn down.
struct SharedCounter {
  std::shared_ptr<Counter> counter = std::make_shared<Counter>();
};

Counter& Shared() { return *ProcessState<SharedCounter>().counter; }

}  // namespace

BackgroundWork::Ticket BackgroundWork::Begin() {
  const auto counter = ProcessState<SharedCounter>().counter;
  std::lock_guard lock(counter->mutex);
  const auto begun = counter->begun.insert(RealClock::now());
  // Capturing the counter keeps it alive for late tickets; the iterator stays valid while other
  // entries come and go.
  return Ticket(counter.get(), [counter, begun](void*) {
    std::lock_guard lock(counter->mutex);
    counter->begun.erase(begun);
    counter->changed.notify_all();
  });
}

bool BackgroundWork::IsIdle() {
  Counter& counter = Shared();
  std::lock_guard lock(counter.mutex);
  return counter.begun.empty();
}

void BackgroundWork::WaitUntilIdle() {
  Counter& counter = Shared();
  std::unique_lock lock(counter.mutex);
  counter.changed.wait(lock, [&] { return counter.begun.empty(); });
}

void BackgroundWork::WaitWhileYounger(RealClock::duration hold, RealClock::time_point deadline) {
  Counter& counter = Shared();
  std::unique_lock lock(counter.mutex);
  while (!counter.IsAllOlder(hold) && RealClock::now() < deadline) {
    // The set can't be empty here, or IsAllOlder would have held.
    counter.changed.wait_until(lock, std::min(*counter.begun.rbegin() + hold, deadline));
  }
}

bool BackgroundWork::IsAllOlder(RealClock::duration age) {
  Counter& counter = Shared();
  std::lock_guard lock(counter.mutex);
  return counter.IsAllOlder(age);
}

}  // namespace lookwell
