/*
 * Wires the two ways out of the screen: one button raises a process-wide event with the month the
 * screen was opened for, the other reopens the calendar.
 */
#include "daily/calendar/month_complete_screen.h"

#include "daily/calendar/main_screen.h"
#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"

namespace lookwell {
namespace {

struct MonthCompleteEvents {
  Event<BonusLevelData> bonusLevelChoosed;
};

}  // namespace

Event<BonusLevelData>& MonthCompleteScreen::BonusLevelChoosed() {
  return ProcessState<MonthCompleteEvents>().bonusLevelChoosed;
}

void MonthCompleteScreen::OnCreate() {
  ScreenView::OnCreate();
  _buttonHome->Clicked.Subscribe(*this, [this] { ButtonHomeOnClick(); });
  _buttonBonusLevel->Clicked.Subscribe(*this, [this] { ButtonBonusLevelOnClick(); });
}

void MonthCompleteScreen::ButtonHomeOnClick() {
  // Leads to the calendar on this month, not to the main menu.
  ScreenManager->MainScreen->Open({Data.Year, Data.Month});
  Close();
}

}  // namespace lookwell
