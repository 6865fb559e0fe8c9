#pragma once

#include <string>

#include "engine/objects/game_object.h"

namespace lookwell {

struct DotsID {
  enum class Id { Settings, CrossPromo };

  static const char* Name(Id id) { return id == Id::Settings ? "Settings" : "CrossPromo"; }
};

// A dot that draws the eye to a button, with its state in the preferences.
class RedDot : public Component {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

  // Empty, the UTC ticks of the last click, or "destroyed".
  std::string GetLastTimerValue() const;
  void SetLastTimerValue(const std::string& value) const;

  DotsID::Id id = DotsID::Id::Settings;

 private:
  std::string PreferenceKey() const;
};

}  // namespace lookwell
