#pragma once

#include <string>

#include "scenes/kit/buttons.h"

namespace lookwell {

class Slider;

constexpr float kCalendarHeaderHeight = 180;

struct CalendarHeader {
  PushButton& home;
  PushButton& info;
};

// The blue bar along the top of the calendar and of the storage screen.
CalendarHeader BuildCalendarHeader(GameObject& screen, std::string titleKey, std::string homeName,
                                   std::string infoName);
// What lies between that bar and the banner's band.
GameObject& BelowCalendarHeader(GameObject& screen, std::string name);
// A slider that only shows its value.
Slider& BuildGauge(GameObject& parent, std::string name, Color trackColor, const kit::Spot& spot);

}  // namespace lookwell
