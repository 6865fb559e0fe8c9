#pragma once

#include <string>

#include "scenes/kit/popup_frame.h"

namespace lookwell {

class MonthCompleteScreen;
class PopupManager;
class ResultScreen;

// The two introductions and the greeting of the first finished month.
void BuildWelcomePopups(GameObject& root, PopupManager& popups);
ResultScreen& BuildResultScreen(GameObject& root);
MonthCompleteScreen& BuildMonthCompleteScreen(GameObject& root);

// The celebration of a finished month, which the daily level's scene shows too.
struct MonthCompleteParts {
  GameObject& root;
  PushButton& play;
  PushButton& home;
};
MonthCompleteParts BuildMonthCompleteFrame(GameObject& parent, std::string name,
                                           std::string playName, std::string homeName);

}  // namespace lookwell
