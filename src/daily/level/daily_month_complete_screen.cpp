/*
 * Turns clicks on the month-complete screen's two buttons into events that live in the process
 * state and not in the screen, so that the level manager can subscribe without an instance of it.
 */
#include "daily/level/daily_month_complete_screen.h"

#include "engine/core/process_state.h"
#include "ui/audio/on_click.h"

namespace lookwell {
namespace {

struct MonthCompleteClicks {
  Event<> home;
  Event<> play;
};

}  // namespace

Event<>& DailyMonthCompleteScreen::ClickHome() { return ProcessState<MonthCompleteClicks>().home; }

Event<>& DailyMonthCompleteScreen::ClickPlay() { return ProcessState<MonthCompleteClicks>().play; }

void DailyMonthCompleteScreen::OnCreate() {
  ScreenView::OnCreate();
  OnClickWithSound(*homeBtn, *this, OnHomeClick);
  OnClickWithSound(*playBtn, *this, OnPlayBtnClick);
}

}  // namespace lookwell
