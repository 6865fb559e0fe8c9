/*
 * Switches a month's card between its locked and unlocked faces and builds the month titles that
 * both faces show. OnOpen compares completed with total days and hands the same data to the face
 * it opens. A level chosen on the unlocked face is raised again on the process-wide event, where
 * the storage screen hears it.
 */
#include "daily/storage/storage_month_view.h"

#include <fmt/core.h>
#include <cctype>

#include "daily/calendar/calendar_view.h"
#include "daily/storage/storage_active_month_view.h"
#include "daily/storage/storage_disabled_month_view.h"
#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"
#include "localization/support_language.h"

namespace lookwell {
namespace {

struct CardEvents {
  Event<BonusLevelData> bonusLevelChoosed;
};

}  // namespace

Event<BonusLevelData>& StorageMonthView::BonusLevelChoosed() {
  return ProcessState<CardEvents>().bonusLevelChoosed;
}

// Shortens first and capitalizes last, so the capital is set on the text actually returned. The
// cast to unsigned char is needed because toupper is undefined for negative values, which bytes
// outside ASCII can have; an empty name is passed through.
std::string StorageMonthView::GetMonthLabel(int month, bool withLineCut) {
  std::string name = CalendarView::MapperMonthNameLocalize(month);
  if (withLineCut) name = CalendarView::Abbreviate(name);
  // Names that begin outside ASCII have their capital in the tables.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// Korean puts the year first, with the full month name directly behind it; other languages get the
// shortened name, a space and the year, such as "Mar 2024".
std::string StorageMonthView::GetTitle(const StorageMonthData& month) {
  if (DeviceLanguage() == LanguageId::Korean) {
    return fmt::format("{}{}", month.Year, GetMonthLabel(month.Month, /*withLineCut=*/false));
  }
  return fmt::format("{} {}", GetMonthLabel(month.Month, /*withLineCut=*/true), month.Year);
}

void StorageMonthView::OnCreate() {
  activeView->BonusLevelChoosed.Subscribe(
      *this, [](BonusLevelData month) { BonusLevelChoosed().Raise(month); });
}

void StorageMonthView::OnOpen() {
  BaseView::OnOpen();
  // One missing day is enough to lock the card: 30 of 31 is locked, 31 of 31 is not.
  const bool isLocked = Data.CompletedDays < Data.TotalDays;
  disabledView->MonthButton().SetInteractable(!isLocked);
  if (isLocked) {
    disabledView->Open(Data);
    activeView->Close();
  } else {
    activeView->Open(Data);
    disabledView->Close();
  }
}

}  // namespace lookwell
