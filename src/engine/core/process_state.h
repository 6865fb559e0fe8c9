#pragma once

#include <atomic>

namespace lookwell {

namespace detail {
void* CreateProcessState(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*));
}

// The one T of the running application: made on first use, destroyed with the Application.
// Any thread may ask for it; guarding what is inside is up to T.
template <class T>
T& ProcessState() {
  static std::atomic<void*> slot;
  void* state = slot.load(std::memory_order_acquire);
  if (!state) {
    state = detail::CreateProcessState(
        slot, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
  }
  return *static_cast<T*>(state);
}

// Destroys every state, the newest first. No other thread may be using one.
void ResetProcessState();

}  // namespace lookwell
