#include "analytics/preference_counter.h"

#include "platform/preferences.h"

namespace lookwell {

int PreferenceCounter::Value() const { return Preferences::GetInt(key); }

void PreferenceCounter::SetValue(int value) const { Preferences::SetInt(key, value); }

int PreferenceCounter::Advance() const {
  // Widened, as the file may hold the largest integer.
  SetValue(static_cast<int>(Value() + 1LL));
  return Value();
}

}  // namespace lookwell
