/*
 * Checks the reminder that a pause leaves behind, by pausing and resuming the game and reading the
 * schedule that the desktop notification service writes to its file.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "desktop/stand_ins/file_notifications.h"
#include "localization/texts.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/reminder/push_notifications.h"
#include "support/journey.h"
#include "support/reported_events.h"

namespace lookwell {
namespace {

class Reminder : public Journey {
 protected:
  nlohmann::json ScheduleAfterAPause() {
    Game().Pause();
    Wait(0.1);
    Game().Resume();
    const auto file = dataFolder / "sdk/notifications.json";
    // No file counts as an empty schedule.
    if (!Files::Exists(file)) return nlohmann::json::array();
    return nlohmann::json::parse(Files::Read(file)).at("scheduled");
  }
  static FileNotifications& Service() {
    // Casting to a reference throws if another service is in place, so a wrong setup fails at
    // once.
    return dynamic_cast<FileNotifications&>(Platform::Get<NotificationService>());
  }
};

TEST_F(Reminder, EachPauseLeavesOneForTheNextEveningInThePlayersLanguage) {
  options.locale = "de_DE";
  options.now = DateTime(2026, 3, 14, 18, 59, 55);
  // A damaged schedule file must not keep the first pause from writing a new one.
  Files::Write(dataFolder / "sdk/notifications.json", "[damaged");
  StartAtLevel(2);
  auto schedule = ScheduleAfterAPause();
  ASSERT_EQ(schedule.size(), 1u);
  EXPECT_EQ(schedule[0]["fire_time"], "2026-03-14T19:00:00");
  EXPECT_EQ(schedule[0]["repeat_hours"], 24);
  EXPECT_THAT(
      schedule[0]["title"].get<std::string>(),
      testing::AnyOf(Texts::Notification_regular_title1(), Texts::Notification_regular_title2(),
                     Texts::Notification_bonus_title1()));

  // The clock started five seconds before 19:00, so this takes it past the hour and the next
  // reminder falls on the following day. The size stays 1, as the new one replaces the old.
  Wait(5);
  Service().failsLastOpened = true;
  schedule = ScheduleAfterAPause();
  ASSERT_EQ(schedule.size(), 1u);
  EXPECT_EQ(schedule[0]["fire_time"], "2026-03-15T19:00:00");
  EXPECT_EQ(LogCount("null clicked push"), 1);
}

TEST_F(Reminder, OpeningTheGameFromOneIsReportedOnce) {
  StartAtLevel(2);
  Service().lastOpenedChannel = "push_daily";
  ScheduleAfterAPause();
  // The second pause finds the same opened channel still set, and must not report it again.
  ScheduleAfterAPause();
  EXPECT_THAT(ReportedEvents(), testing::Contains("push_daily").Times(1));
}

TEST_F(Reminder, NothingIsScheduledOnAnIPhoneOrWithoutMessages) {
  options.device = DeviceKind::Ios;
  StartAtLevel(2);
  EXPECT_TRUE(ScheduleAfterAPause().empty());

  // The same steps on Android do leave a reminder, which shows that the device made the
  // difference.
  options.device = DeviceKind::Android;
  Restart();
  WaitForScene("Main");
  EXPECT_FALSE(ScheduleAfterAPause().empty());
  // One is already scheduled by now, so the pause has to remove it as well as add none.
  PushNotifications::instance()->pushConfig.pushesCollection.pushes.clear();
  EXPECT_TRUE(ScheduleAfterAPause().empty());
}

}  // namespace
}  // namespace lookwell
