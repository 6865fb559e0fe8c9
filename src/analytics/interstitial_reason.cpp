/*
 * Turns a reason into its name by using the enum's number as an index.
 */
#include "analytics/interstitial_reason.h"

#include <iterator>

namespace lookwell {

std::string ToString(InterstitialReason reason) {
  // Must follow the enum's order. The 16 names cover 0 to 15; a value of 16 gives "16".
  constexpr const char* kNames[] = {
      "Undefined",           "StartNormal",         "RestartNormal", "StartBonus",
      "CompletedDailyStage", "StartDaily",          "RestartDaily",  "EndDaily",
      "AppLaunch",           "StartEvent",          "RestartEvent",  "Always",
      "AlwaysRestartDaily",  "AlwaysRestartNormal", "AllFoundItems", "AllFoundItemsDaily"};
  const int value = static_cast<int>(reason);
  return value >= 0 && value < std::ssize(kNames) ? kNames[value] : std::to_string(value);
}

}  // namespace lookwell
