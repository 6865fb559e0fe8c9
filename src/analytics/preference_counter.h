#pragma once

namespace lookwell {

// A count that lasts as long as the install: the preference of its key, 0 at first.
struct PreferenceCounter {
  int Value() const;
  void SetValue(int value) const;
  // Adds one, and answers the new count.
  int Advance() const;

  const char* key;
};

}  // namespace lookwell
