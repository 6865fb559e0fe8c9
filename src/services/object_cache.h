#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace lookwell::services {

// Makes the object of a key; nothing when there is none. Called from several threads at once.
using ObjectSource = std::function<std::optional<std::string>(std::string_view key)>;

// Keeps the objects that were asked for last, up to a number of bytes, because making one takes
// long. Thread-safe; a key that is being made is waited for, not made twice.
class ObjectCache {
 public:
  ObjectCache(ObjectSource source, std::size_t capacityBytes);

  // Passes on what the source throws.
  std::optional<std::string> Get(const std::string& key);

 private:
  struct Entry {
    std::string key;
    std::string bytes;
  };

  void EndMaking(const std::string& key, const std::optional<std::string>& object);

  const ObjectSource source;
  const std::size_t capacityBytes;

  std::mutex mutex;
  std::condition_variable made;
  std::set<std::string> inTheMaking;
  // The most recently used first.
  std::list<Entry> entries;
  std::size_t sizeBytes = 0;
};

}  // namespace lookwell::services
