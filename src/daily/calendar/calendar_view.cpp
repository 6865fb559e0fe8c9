/*
 * Fills a month grid with the player's daily levels, selects a day in it and tells the rest of the
 * game which month is on show. Paging and the return from play both end in SetMonth, which refills
 * the cells, picks the selection, updates the month buttons, copies the result to
 * Config::Calendar() and raises MonthSelected. The selection works on _dayViews, so the cells must
 * be filled first.
 */
#include "daily/calendar/calendar_view.h"

#include <fmt/core.h>
#include <array>

#include "daily/calendar/day_view.h"
#include "daily/calendar/lang_controller.h"
#include "daily/calendar/month_view.h"
#include "daily/daily_challenge_manager.h"
#include "engine/core/utf8.h"
#include "engine/time/clock.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "localization/keys.h"
#include "localization/text_table.h"

namespace lookwell {
namespace {

constexpr int kShortNameCharacters = 3;
constexpr int kDebugStages = 3;

constexpr std::array kMonthKeys = {Keys::texts_january, Keys::texts_february, Keys::texts_march,
                                   Keys::texts_april,   Keys::texts_may,      Keys::texts_june,
                                   Keys::texts_july,    Keys::texts_august,   Keys::texts_september,
                                   Keys::texts_october, Keys::texts_november, Keys::texts_december};

// Hides the button when its month is out of range. TurnMonths makes no check of its own and relies
// on this.
void OfferMonth(PushButton& button, DateTime month) {
  button.Object().SetActive(CalendarView::AvailableMonth(month.Year(), month.Month()));
}

}  // namespace

// Both ends count: the start month and today's month are available.
bool CalendarView::AvailableMonth(int year, int month) {
  const DateTime today = Config::CurrentDate();
  const YearAndMonth asked(year, month);
  return asked >= YearAndMonth(Config::StartYear(), Config::StarMonth()) &&
         asked <= YearAndMonth(today.Year(), today.Month());
}

// January is entry 5 and December entry 16. The lookup goes through the LangController instance,
// so that component must exist and have its tables loaded.
std::string CalendarView::MapperMonthNameLocalize(int dateMonth) {
  return LangController::instance()->LanguageStart().at(LangController::kJanuaryEntry + dateMonth -
                                                        1);
}

std::string CalendarView::GetMonthName(int monthNumber) {
  return TextTable::Get(kMonthKeys.at(monthNumber - 1));
}

// Counts code points, not bytes, so no character is cut in half: "März" gives "Mär", which is four
// bytes long. A shorter name comes back whole.
std::string CalendarView::Abbreviate(const std::string& monthName) {
  std::size_t end = 0;
  for (int taken = 0; taken < kShortNameCharacters && end < monthName.size(); ++taken) {
    NextCodePoint(monthName, end);
  }
  return monthName.substr(0, end);
}

void CalendarView::SetMonth(int year, int month, int day, bool completed) {
  // Set before anything else, because FillCells and GetDayView both read the month from here.
  selectedMonthDateTime = DateTime(year, month, 1);
  const int totalDays = DateTime::DaysInMonth(year, month);
  const int completedDays = FillCells();

  // A full month, such as 30 completed out of 30, has no day left to play, so selection is turned
  // off whatever day was asked for.
  if (completedDays == totalDays) {
    DisableDaySelections();
  } else if (day == MainScreenOpenIntent::kAnyDay || completed) {
    // Selecting raises DayView::Selected at once, before the shared state below has the new month.
    SelectAvailableDay();
  } else {
    SelectDay(year, month, day);
  }

  _textMonthName->SetText(fmt::format("{0} {1}", MapperMonthNameLocalize(month), year));
  OfferMonth(*_buttonNextMonth, selectedMonthDateTime.AddMonths(1));
  OfferMonth(*_buttonPreviousMonth, selectedMonthDateTime.AddMonths(-1));

  // Written before the event, so that MonthSelected listeners find the new month here too.
  Config::CalendarState& shared = Config::Calendar();
  shared.currentSelectedMonthDateTime = selectedMonthDateTime;
  shared.countCompletedDaysInCurrentMonth = completedDays;
  shared.countDaysInCurrentMonth = totalDays;
  MonthSelected.Raise({year, month, completedDays, totalDays});
}

void CalendarView::ShowFinishedDay(const DailyLevel& level) {
  // A day of another month has no cell yet. SetMonth then refills the grid, and a star still
  // waiting to be stamped starts afresh there.
  if (DayView* cell = GetDayView(level)) cell->SetData(level);
  SetMonth(level.Year, level.Month, level.Day, /*completed=*/true);
}

// A day that is absent, locked or already completed falls back to the latest available one.
void CalendarView::SelectDay(int year, int month, int day) {
  DayView* cell = GetDayView(DailyLevel(year, month, day, 0));
  if (!cell || !cell->Available() || cell->Completed()) return SelectAvailableDay();
  cell->Select(true);
}

// Walks from the 1st upwards, so the last match wins. With days 1 to 10 available and 9 and 10
// completed, it picks 8; with all ten completed, it picks 10. With none available, nothing is
// selected.
void CalendarView::SelectAvailableDay() {
  DayView* latest = nullptr;
  DayView* latestOpen = nullptr;
  for (const auto& cell : _dayViews) {
    if (!cell->Available()) continue;
    latest = cell.Get();
    if (!cell->Completed()) latestOpen = latest;
  }
  if (latest) (latestOpen ? latestOpen : latest)->Select(true);
}

void CalendarView::DisableDaySelections() { _monthView->DisableSelection(); }

DayView* CalendarView::GetDayView(const DailyLevel& level) const {
  // The size test also keeps the index in range: day 31 gives null in a month of 30 cells.
  const bool isOnShow = level.Year == selectedMonthDateTime.Year() &&
                        level.Month == selectedMonthDateTime.Month() && level.Day >= 1 &&
                        level.Day <= std::ssize(_dayViews);
  return isOnShow ? _dayViews[level.Day - 1].Get() : nullptr;
}

void CalendarView::DebugUnlockButtonOnClick() {
  const int year = selectedMonthDateTime.Year();
  const int month = selectedMonthDateTime.Month();
  const int lastDay = DateTime::DaysInMonth(year, month);
  for (int day = 1; day <= lastDay; ++day) {
    const bool staysOpen = day == lastDay && month != Clock::Today().Month();
    // `staysOpen` counts as 1 in the subtraction, so the day left open gets 2 stages and the
    // others 3.
    DailyChallengeManager::Data().SetDailyLevelProgress(year, month, day, kDebugStages - staysOpen);
  }
}

void CalendarView::OnCreate() {
  _buttonNextMonth->Clicked.Subscribe(*this, [this] { ButtonNextMonthOnClick(); });
  _buttonPreviousMonth->Clicked.Subscribe(*this, [this] { ButtonPreviousMonthOnClick(); });
}

void CalendarView::TurnMonths(int months) {
  const DateTime month = selectedMonthDateTime.AddMonths(months);
  DailyChallengeManager::LevelManager().StartMonthConfigLoad(month);
  SetMonth(month);
}

int CalendarView::FillCells() {
  _monthView->Clear();
  _dayViews.clear();
  const DateTime first = selectedMonthDateTime;
  int completedDays = 0;
  // Runs until the date leaves the month, so each month gets its own number of cells. If the 1st
  // has weekday number 3, it takes grid item 3 and the 31st takes item 33. _dayViews skips those
  // leading blanks, so day N is at N - 1.
  for (DateTime date = first; date.Month() == first.Month(); date = date.AddDays(1)) {
    DayView& cell = _monthView->Item(first.DayOfWeek() + date.Day() - 1);
    cell.SetData(DailyChallengeManager::Data().GetDailyLevel(date));
    _dayViews.emplace_back(cell);
    completedDays += cell.Completed();
  }
  return completedDays;
}

}  // namespace lookwell
