#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"

namespace lookwell {

using Action = std::function<void()>;

namespace detail {

struct Subscriber {
  virtual ~Subscriber() = default;
  bool IsActive() const { return !cancelled && owner.IsAlive(); }

  LifetimeToken owner;
  std::atomic<bool> cancelled = false;
};

}  // namespace detail

// Names one subscription, for ending it before its owner ends. Dropping it ends nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Subscriber> subscriber)
      : subscriber(std::move(subscriber)) {}

  bool IsActive() const;
  void Cancel();

 private:
  std::weak_ptr<detail::Subscriber> subscriber;
};

// What every Event offers, whatever its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  // Ends every subscription that this owner has here.
  void Unsubscribe(const Lifetime& owner);
  void Clear();
  bool HasSubscribers() const { return !Snapshot().empty(); }

 protected:
  using Subscribers = std::vector<std::shared_ptr<detail::Subscriber>>;

  Subscription Add(const Lifetime& owner, std::shared_ptr<detail::Subscriber> subscriber);
  Subscribers Snapshot() const;

 private:
  Subscribers subscribers;
};

// A list of handlers, called in the order they subscribed, on the thread that raises it. A handler
// may subscribe, unsubscribe or destroy anything, the event included: handlers that ended are
// skipped and new ones wait for the next raise. An exception goes to whoever raised it.
template <class... Args>
class Event : public EventBase {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(const Lifetime& owner, Handler handler) {
    auto entry = std::make_shared<Entry>();
    entry->handler = std::move(handler);
    return Add(owner, std::move(entry));
  }

  void Raise(Args... arguments) const {
    for (const auto& subscriber : Snapshot()) {
      if (subscriber->IsActive()) static_cast<Entry&>(*subscriber).handler(arguments...);
    }
  }

 private:
  struct Entry : detail::Subscriber {
    Handler handler;
  };
};

}  // namespace lookwell
