#pragma once

namespace lookwell {

class DictionaryExtensions {
 public:
  // Splits an entry of a map into variables that exist already.
  template <class Entry, class Key, class Value>
  static void Deconstruct(const Entry& entry, Key& key, Value& value) {
    const auto& [entryKey, entryValue] = entry;
    key = entryKey;
    value = entryValue;
  }
};

}  // namespace lookwell
