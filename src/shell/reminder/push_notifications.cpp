/*
 * Picks a random message and works out when it is next due, leaving the device's part to virtual
 * methods that do nothing in this class. Init must run for an instance to become the shared one.
 */
#include "shell/reminder/push_notifications.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/objects/game_object.h"
#include "engine/time/clock.h"
#include "localization/ui_text_localizer.h"

namespace lookwell {

Handle<PushNotifications> PushNotifications::instance() {
  return ProcessState<Handle<PushNotifications>>();
}

void PushNotifications::Init() {
  // A later copy, such as one from a reloaded scene, removes itself and leaves the first in place.
  if (instance()) return Object().Destroy();
  ProcessState<Handle<PushNotifications>>() = *this;
  Object().KeepAcrossScenes();
}

void PushNotifications::CreatePush() {
  ClickLastPush();
  // Done before the check for messages, so an empty list still clears an earlier reminder.
  CancelAllNotifications();
  const std::vector<Push>& pushes = pushConfig.pushesCollection.pushes;
  if (pushes.empty()) return;
  const LocalPushData& chosen =
      pushes[Random::Range(0, static_cast<int>(pushes.size()))].localPushData;
  SetPush(pushConfig.Hour, pushConfig.Minute, chosen.Title->PushKey(), chosen.Message->PushKey(),
          /*repeat=*/true, chosen.Description);
}

void PushNotifications::SetPush(int h, int m, const PushText& title, const PushText& message,
                                bool repeat, const std::string& id) {
  const DateTime now = Clock::Now();
  const DateTime today(now.Year(), now.Month(), now.Day(), h, m, 0, DateTimeKind::Local);
  Log::Info("[PushNotifications] SetPush");
  // For 19:00, a call at 18:59 gives today, and a call at 19:00:00 or later gives tomorrow.
  ConfigurePush(today > now ? today : today.AddDays(1), title, message, repeat, id);
}

}  // namespace lookwell
