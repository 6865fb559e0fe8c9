#pragma once

#include "shell/reminder/push_notifications.h"

namespace lookwell {

// Schedules the reminder anew whenever the game goes to the background.
class AndroidLocalPush : public PushNotifications {
 private:
  void OnCreate() override { Init(); }
  void OnPause(bool paused) override;

  void CancelAllNotifications() override;
  void ClickLastPush() override;
  void ConfigurePush(DateTime fireTime, const PushText& title, const PushText& message, bool repeat,
                     const std::string& id) override;
};

}  // namespace lookwell
