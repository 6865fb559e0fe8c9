/*
 * Treats the six weeks as one flat run of cells and keeps a single selection among them.
 */
#include "daily/calendar/month_view.h"

#include "daily/calendar/day_view.h"

namespace lookwell {

// Cell 17 is row 17 / 7 = 2, column 17 % 7 = 3, both from zero: a Wednesday.
DayView& MonthView::Item(int cell) const {
  return WeekViews.at(cell / WeekView::Length())->Item(cell % WeekView::Length());
}

void MonthView::Clear() {
  isSelectionEnabled = true;
  for (int cell = 0; cell < kCells; ++cell) Item(cell).SetData(std::nullopt);
}

void MonthView::OnCreate() {
  for (int cell = 0; cell < kCells; ++cell) {
    Item(cell).Click.Subscribe(*this, [this](const DayLevelClickArgs& args) { DayOnClick(args); });
  }
}

void MonthView::DayOnClick(const DayLevelClickArgs& args) {
  if (!isSelectionEnabled) return;
  // Compares addresses, so the tapped cell is selected and the others are deselected.
  for (int cell = 0; cell < kCells; ++cell) Item(cell).Select(&Item(cell) == &args.Sender);
}

}  // namespace lookwell
