#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace lookwell {

// The value of an event's parameter, or none. Its exact type decides what each receiver makes of
// it.
using EventValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

// Flags read "True" and "False", and no value reads as the empty text.
std::string ToString(const EventValue& value);

// An event's parameters, in the order they were added: {{"Level", 3}, {"Name", name}}.
class EventParameters {
 public:
  struct Entry {
    bool operator==(const Entry&) const = default;

    std::string key;
    EventValue value;
  };

  EventParameters() = default;
  EventParameters(std::initializer_list<Entry> entries) : entries(entries) {}
  bool operator==(const EventParameters&) const = default;

  // Replaces the value of a key that is there already.
  void Set(const std::string& key, EventValue value);
  // No value for an unknown key.
  EventValue Get(const std::string& key) const;

  bool empty() const { return entries.empty(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
};

}  // namespace lookwell
