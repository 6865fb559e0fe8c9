/*
 * Carries out the reminder on Android through the platform's notification service. A pause runs
 * CreatePush in the base class, which calls back into the overrides here: first the report of an
 * opened reminder, then the cancelling, then, if there is a message to send, ConfigurePush.
 */
#include "shell/reminder/android_local_push.h"

#include "analytics/analytics_events.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "platform/notification_service.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

constexpr std::chrono::hours kRepeatInterval{24};

NotificationService& Service() { return Platform::Get<NotificationService>(); }

}  // namespace

void AndroidLocalPush::OnPause(bool paused) {
  if (paused) CreatePush();
}

void AndroidLocalPush::CancelAllNotifications() { Service().CancelAll(); }

void AndroidLocalPush::ClickLastPush() {
  try {
    const auto channel = Service().TakeLastOpenedChannel();
    // No channel means that there is no opened reminder to report.
    if (!channel) return;
    Log::Info("[AndroidLocalPush] LastRespondedNotification {}", OutsideText(*channel));
    AnalyticsEvents::CustomEventAppMetrica(*channel);
  } catch (const std::runtime_error&) {
    // The exception ends here, so CreatePush can still go on to cancel and schedule.
    Log::Info("[AndroidLocalPush] null clicked push");
  }
}

void AndroidLocalPush::ConfigurePush(DateTime fireTime, const PushText& title,
                                     const PushText& message, bool repeat, const std::string& id) {
  // The channel has to exist before the send below, since Android does not show a notification
  // whose channel is unknown. Both calls use the same id.
  Service().RegisterChannel({
      .id = id,
      .name = "Lookwell",
      .description = "Lookwell descrition",
      .importance = NotificationChannel::Importance::High,
      .canBypassDoNotDisturb = true,
      .showsBadge = true,
      .hasLights = false,
      .vibrates = true,
      .lockScreenVisibility = NotificationChannel::Visibility::Private,
  });
  // Title and text may be empty optionals and are passed on as such. Without repeat the interval
  // is left out, so it fires once.
  const Notification notification{
      .title = title,
      .text = message,
      .number = 1,
      .smallIcon = "icon_small",
      .largeIcon = "icon_1",
      .color = Color::Rgb(44, 148, 244, 0),
      .fireTime = fireTime,
      .repeatInterval = repeat ? std::optional(kRepeatInterval) : std::nullopt,
  };
  Log::Info("[AndroidLocalPush] ID OF PUSH {}", Service().Send(notification, id));
}

}  // namespace lookwell
