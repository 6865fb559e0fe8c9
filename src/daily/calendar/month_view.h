#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

class DayView;
struct DayLevelClickArgs;

// One row of the month's grid, from Sunday to Saturday.
class WeekView : public Component {
 public:
  static constexpr int Length() { return 7; }
  DayView& Item(int index) const { return *DayViews.at(index); }

  std::array<Handle<DayView>, 7> DayViews;
};

// The cells of six weeks, of which the one last tapped is selected.
class MonthView : public Component {
 public:
  static constexpr int kWeeks = 6;
  static constexpr int kCells = kWeeks * WeekView::Length();

  // Row by row.
  DayView& Item(int cell) const;
  // Also allows selecting again.
  void Clear();
  void DisableSelection() { isSelectionEnabled = false; }

  std::array<Handle<WeekView>, kWeeks> WeekViews;

 private:
  void OnCreate() override;
  void DayOnClick(const DayLevelClickArgs& args);

  bool isSelectionEnabled = true;
};

}  // namespace lookwell
