/*
 * Sets up the daily reminder: picks a scheduler for the device and gives it an hour and a list of
 * messages.
 */
#include "scenes/boot/reminder.h"

#include "localization/keys.h"
#include "localization/ui_text_localizer.h"
#include "platform/device.h"
#include "shell/reminder/android_local_push.h"

namespace lookwell {
namespace {

constexpr int kReminderHour = 19;

// Any device that is not iOS gets the Android scheduler.
PushNotifications& AddScheduler(GameObject& object) {
  if (Device::Current().kind == DeviceKind::Ios) return object.Add<IosLocalPush>();
  return object.Add<AndroidLocalPush>();
}

}  // namespace

void BuildReminder(GameObject& root) {
  GameObject& reminder = root.AddChild("PushNotifications");
  // The localizers only lend their texts, and never show.
  GameObject& texts = reminder.AddChild("texts");
  // Switched off before the localizers are added, so none of them is active even for a moment.
  texts.SetActive(false);
  const auto message = [&](const char* id, const std::string& title, const std::string& body) {
    return Push{{texts.Add<UITextLocalizer>(title), texts.Add<UITextLocalizer>(body), id}};
  };

  // A reference into the scheduler, so what is set below lands in its own configuration.
  PushConfig& config = AddScheduler(reminder).pushConfig;
  config.Hour = kReminderHour;
  // Titles may repeat, as the first and third messages show, but each message has its own id and
  // body.
  config.pushesCollection.pushes = {
      message("push_picture", Keys::notification_regular_title1, Keys::notification_regular_body1),
      message("push_eyes", Keys::notification_regular_title2, Keys::notification_regular_body2),
      message("push_break", Keys::notification_regular_title1, Keys::notification_regular_body3),
      message("push_daily", Keys::notification_bonus_title1, Keys::notification_bonus_body1),
  };
}

}  // namespace lookwell
