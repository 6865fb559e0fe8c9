#include "engine/core/event.h"

#include <mutex>

namespace lookwell {
namespace {

// Held only while a list is copied or swapped, never while a handler runs or is destroyed, so one
// lock can serve every event.
std::mutex listMutex;

}  // namespace

bool Subscription::IsActive() const {
  const auto live = subscriber.lock();
  return live && live->IsActive();
}

void Subscription::Cancel() {
  if (const auto live = subscriber.lock()) live->cancelled = true;
}

void EventBase::Unsubscribe(const Lifetime& owner) {
  for (const auto& subscriber : Snapshot()) {
    if (subscriber->owner == owner.Token()) subscriber->cancelled = true;
  }
}

void EventBase::Clear() {
  for (const auto& subscriber : Snapshot()) subscriber->cancelled = true;
}

Subscription EventBase::Add(const Lifetime& owner, std::shared_ptr<detail::Subscriber> subscriber) {
  subscriber->owner = owner.Token();
  Subscribers previous;
  std::lock_guard lock(listMutex);
  previous.swap(subscribers);
  for (const auto& other : previous) {
    if (other->IsActive()) subscribers.push_back(other);
  }
  subscribers.push_back(subscriber);
  return Subscription(subscriber);
}

EventBase::Subscribers EventBase::Snapshot() const {
  Subscribers active;
  std::lock_guard lock(listMutex);
  for (const auto& subscriber : subscribers) {
    if (subscriber->IsActive()) active.push_back(subscriber);
  }
  return active;
}

}  // namespace lookwell
