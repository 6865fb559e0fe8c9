/*
 * Fills the locked card with the month's title and the number of days still missing, and offers a
 * separate label made from a localized template.
 */
#include "daily/storage/storage_disabled_month_view.h"

#include <fmt/core.h>

#include "daily/calendar/lang_controller.h"
#include "daily/storage/storage_month_view.h"
#include "engine/widgets/text.h"
#include "localization/texts.h"

namespace lookwell {

// Replaces the first "@0" of the template: "@0 days left" with 3 gives "3 days left". A template
// without the mark comes back unchanged.
std::string StorageDisabledMonthView::Getlabel(int days) {
  constexpr std::string_view kPlaceholder = "@0";
  std::string label =
      LangController::instance()->LanguageStart().at(LangController::kDaysLeftEntry);
  if (const auto at = label.find(kPlaceholder); at != label.npos) {
    label.replace(at, kPlaceholder.size(), std::to_string(days));
  }
  return label;
}

void StorageDisabledMonthView::OnOpen() {
  BaseView::OnOpen();
  monthLabel->SetText(StorageMonthView::GetTitle(Data));
  // With 12 of 30 days completed the line ends in 18.
  descriptionLabel->SetText(fmt::format("{} {}", Texts::Texts_levelslefttogetabonus(),
                                        Data.TotalDays - Data.CompletedDays));
}

}  // namespace lookwell
