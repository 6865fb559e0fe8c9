/*
 * Looks a key up in a list ordered by last use and calls the source on a miss, outside the lock so
 * that other keys need not wait.
 */
#include "services/object_cache.h"

#include <algorithm>

namespace lookwell::services {

ObjectCache::ObjectCache(ObjectSource source, std::size_t capacityBytes)
    : source(std::move(source)), capacityBytes(capacityBytes) {}

std::optional<std::string> ObjectCache::Get(const std::string& key) {
  {
    std::unique_lock lock(mutex);
    // After the wait the object may still be absent, when it was too large or failed; this caller
    // then makes it itself.
    made.wait(lock, [&] { return !inTheMaking.contains(key); });
    if (const auto entry = std::ranges::find(entries, key, &Entry::key); entry != entries.end()) {
      entries.splice(entries.begin(), entries, entry);
      return entry->bytes;
    }
    inTheMaking.insert(key);
  }

  try {
    auto object = source ? source(key) : std::nullopt;
    EndMaking(key, object);
    return object;
  } catch (...) {
    // The key must be released on failure too, or its waiters would sleep forever.
    EndMaking(key, std::nullopt);
    throw;
  }
}

void ObjectCache::EndMaking(const std::string& key, const std::optional<std::string>& object) {
  const std::scoped_lock lock(mutex);
  inTheMaking.erase(key);
  made.notify_all();
  if (!object || object->size() > capacityBytes) return;

  entries.push_front({key, *object});
  sizeBytes += object->size();
  // Evicts from the back. The new entry fits by itself, so it survives.
  while (sizeBytes > capacityBytes) {
    sizeBytes -= entries.back().bytes.size();
    entries.pop_back();
  }
}

}  // namespace lookwell::services
