/*
 * Stores each dot's state as text under a key ending in the dot's name, so changing a name loses
 * its saved state.
 */
#include "ui/red_dots/red_dot.h"

#include "platform/preferences.h"

namespace lookwell {

std::string RedDot::GetLastTimerValue() const { return Preferences::GetString(PreferenceKey()); }

void RedDot::SetLastTimerValue(const std::string& value) const {
  Preferences::SetString(PreferenceKey(), value);
}

std::string RedDot::PreferenceKey() const {
  return std::string("RedDotNotificationManagerLastTimer_") + DotsID::Name(id);
}

}  // namespace lookwell
