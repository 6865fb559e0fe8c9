#pragma once

#include <string>
#include <vector>

#include "daily/open_intents.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

class DayView;
class MonthView;
class PushButton;
class Text;

struct MonthSelectedEventArgs {
  bool Completed() const { return CompletedDays == TotalMonthDays; }

  int Year = 0;
  int Month = 0;
  int CompletedDays = 0;
  int TotalMonthDays = 0;
};

// Shows one month of the player's progress, and pages through the months that can be played.
class CalendarView : public Component {
 public:
  // From the calendar's first month to today's.
  static bool AvailableMonth(int year, int month);
  // From the scene's label tables.
  static std::string MapperMonthNameLocalize(int dateMonth);
  // From the text table, in any scene.
  static std::string GetMonthName(int monthNumber);
  static std::string GetMonthShortName(int monthNumber) {
    return Abbreviate(GetMonthName(monthNumber));
  }
  // The first three characters.
  static std::string Abbreviate(const std::string& monthName);

  // The first day of the month on show.
  DateTime SelectedMonthDateTime() const { return selectedMonthDateTime; }
  // Selects the day if it is still open; without one, or after a completed one, the latest that is.
  void SetMonth(int year, int month, int day, bool completed);
  void SetMonth(DateTime date) {
    SetMonth(date.Year(), date.Month(), MainScreenOpenIntent::kAnyDay, /*completed=*/false);
  }
  // After play: gives the day its star and moves on to the latest open one.
  void ShowFinishedDay(const DailyLevel& level);

  void SelectDay(int year, int month, int day);
  void SelectDay(const DailyLevel& level) { SelectDay(level.Year, level.Month, level.Day); }
  void SelectAvailableDay();
  void DisableDaySelections();
  // None for a day of another month.
  DayView* GetDayView(const DailyLevel& level) const;

  void ButtonNextMonthOnClick() { TurnMonths(1); }
  void ButtonPreviousMonthOnClick() { TurnMonths(-1); }
  // Finishes the month on show; an earlier month keeps its very last stage open.
  void DebugUnlockButtonOnClick();

  Handle<MonthView> _monthView;
  Handle<Text> _textMonthName;
  Handle<PushButton> _buttonNextMonth;
  Handle<PushButton> _buttonPreviousMonth;

  // At the end of every SetMonth.
  Event<MonthSelectedEventArgs> MonthSelected;

 private:
  void OnCreate() override;
  void TurnMonths(int months);
  // Answers the number of completed days.
  int FillCells();

  DateTime selectedMonthDateTime;
  // The 1st first.
  std::vector<Handle<DayView>> _dayViews;
};

}  // namespace lookwell
