/*
 * Replaces the level number on a daily result popup with the completed days of the month in play,
 * such as 5/30, putting the word for day after the numbers in Japanese and Korean and before them
 * otherwise.
 */
#include "daily/level/daily_result_popup.h"

#include "daily/daily_challenge_manager.h"
#include "engine/time/clock.h"
#include "engine/widgets/text.h"
#include "localization/support_language.h"
#include "localization/texts.h"

namespace lookwell {
namespace {

// Until a day is selected its year and month are zero, which is no valid date, so today stands in
// and DaysInMonth gets a real month.
DateTime MonthInPlay() {
  const DailyLevel day = DailyChallengeManager::DailyLevelSelected();
  return DateTime::IsValidDate(day.Year, day.Month, 1) ? DateTime(day.Year, day.Month, 1)
                                                       : Clock::Today();
}

}  // namespace

bool DailyResultPopup::isJpOrKo() {
  return DeviceLanguage() == LanguageId::Japanese || DeviceLanguage() == LanguageId::Korean;
}

void DailyResultPopup::SetParams(int level, int found, int from) {
  ResultPopup::SetParams(level, found, from);
  const DateTime month = MonthInPlay();
  const int days = DateTime::DaysInMonth(month.Year(), month.Month());
  const int done =
      DailyChallengeManager::GetCompletedLevelForMonth(month.Year(), month.Month(), days);
  const std::string word = Texts::Texts_daily_day();
  // Written after the base call, so that this text is the one that stays.
  labelLevel->SetText(isJpOrKo() ? fmt::format("{0}/{1} {2} ", done, days, word)
                                 : fmt::format("{0} {1}/{2}", word, done, days));
}

}  // namespace lookwell
