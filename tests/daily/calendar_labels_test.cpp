/*
 * Runs the calendar's month titles and day labels through nine locales. Each pass starts a new
 * application and sets the locale before loading the tables, which depend on it.
 */
#include <gtest/gtest.h>

#include "daily/calendar/lang_controller.h"
#include "daily/storage/storage_disabled_month_view.h"
#include "daily/storage/storage_month_view.h"
#include "platform/device.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

TEST(CalendarLabels, FollowTheDeviceAndAreCutByCharactersNotBytes) {
  // Cutting by bytes would split letters: the three of "Дек" take six bytes in UTF-8. Malay and
  // Hindi expect the English title.
  const struct {
    const char* locale;
    const char* cardTitle;
  } kCases[] = {
      {"en_US", "Dec 2025"},  {"ru_RU", "Дек 2025"},  {"fr_FR", "Déc 2025"},
      {"zh_CN", "12月 2025"}, {"zh_TW", "12月 2025"}, {"ko_KR", "2025십이월"},
      {"tr_TR", "Ara 2025"},  {"ms_MY", "Dec 2025"},  {"hi_IN", "Dec 2025"},
  };
  for (const auto& [locale, cardTitle] : kCases) {
    SCOPED_TRACE(locale);
    TestApplication app;
    Device::Current().locale = locale;
    GameObject::Create("labels").Add<LangController>().LoadTables();
    EXPECT_EQ(StorageMonthView::GetTitle({2025, 12}), cardTitle);
    EXPECT_NE(StorageDisabledMonthView::Getlabel(17).find("17"), std::string::npos);
  }
}

}  // namespace
}  // namespace lookwell
