#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace lookwell {

// Tells whether a Lifetime is still going. A default token belongs to nothing and never ends.
class LifetimeToken {
 public:
  LifetimeToken() = default;

  bool IsAlive() const { return !alive || *alive; }
  bool operator==(const LifetimeToken&) const = default;

 private:
  friend class Lifetime;
  explicit LifetimeToken(std::shared_ptr<std::atomic<bool>> alive) : alive(std::move(alive)) {}

  std::shared_ptr<std::atomic<bool>> alive;
};

// The owner of subscriptions, routines, tweens and delayed calls, which all end when it does.
// Objects and components are lifetimes; a plain class derives from it or holds one.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { EndLifetime(); }

  // Lasts as long as the application: the owner for static classes.
  static const Lifetime& Process();

  LifetimeToken Token() const { return LifetimeToken(alive); }
  bool IsAlive() const { return *alive; }

  void EndLifetime() { *alive = false; }

  // Ends everything tied to it so far, and accepts new things.
  void Renew() {
    EndLifetime();
    alive = std::make_shared<std::atomic<bool>>(true);
  }

  // Wraps a callback so that it does nothing once this has ended.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [token = Token(), callback = std::move(callback)](auto&&... arguments) {
      if (token.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 private:
  std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace lookwell
