#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/lifetime.h"

namespace lookwell {

namespace detail {
[[noreturn]] void ThrowEmptyHandle();
}

// A weak reference to an object, a component or any other Lifetime. It reads as empty once the
// target is destroyed, and reaching through an empty one throws std::logic_error.
// Holding one needs only a forward declaration of T.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target)
      : target(target), token(target ? target->Token() : LifetimeToken()) {}
  template <class U>
  requires std::derived_from<U, Lifetime> && std::convertible_to<U*, T*> Handle(U& target)
      : Handle(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.Get()) {}

  T* Get() const { return token.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* live = Get();
    if (!live) detail::ThrowEmptyHandle();
    return live;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  LifetimeToken token;
};

}  // namespace lookwell
