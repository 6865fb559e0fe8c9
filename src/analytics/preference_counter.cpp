/*
 * Reads and writes the preference directly at each call, caching nothing.
 */
#include "analytics/preference_counter.h"

#include "engine/core/saturating.h"
#include "platform/preferences.h"

namespace lookwell {

int PreferenceCounter::Value() const { return Preferences::GetInt(key); }

void PreferenceCounter::SetValue(int value) const { Preferences::SetInt(key, value); }

int PreferenceCounter::Advance() const {
  // At the largest int the count stays there instead of overflowing.
  SetValue(SaturatingAdd(Value(), 1));
  return Value();
}

}  // namespace lookwell
