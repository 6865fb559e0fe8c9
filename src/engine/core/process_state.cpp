/*
 * Creates states under one lock and destroys them in reverse order of completion.
 */
#include "engine/core/process_state.h"

#include <mutex>
#include <vector>

namespace lookwell {
namespace {

struct Entry {
  std::atomic<void*>* slot;
  void (*destroy)(void*);
};

// Recursive, because one state's constructor or destructor may use another.
std::recursive_mutex mutex;
std::vector<Entry> entries;

}  // namespace

void* detail::CreateProcessState(std::atomic<void*>& slot, void* (*create)(),
                                 void (*destroy)(void*)) {
  std::lock_guard lock(mutex);
  // Another thread may have filled the slot between the caller's unlocked check and this lock.
  if (!slot) {
    slot = create();
    // Recorded after create returns, so states that the constructor used come earlier and outlive
    // this one.
    entries.push_back({&slot, destroy});
  }
  return slot;
}

void ResetProcessState() {
  // Looks again each round, because a destructor may create further states.
  while (true) {
    std::unique_lock lock(mutex);
    if (entries.empty()) return;
    const Entry entry = entries.back();
    entries.pop_back();
    lock.unlock();
    entry.destroy(*entry.slot);
    *entry.slot = nullptr;
  }
}

}  // namespace lookwell
