#pragma once

#include <optional>

#include "engine/objects/component.h"
#include "engine/time/date_time.h"
#include "shell/reminder/push_config.h"

namespace lookwell {

// Schedules the one daily reminder; a subclass hands it to the device. The first one that is
// initialised lasts the whole run.
class PushNotifications : public Component {
 public:
  // None for a key that the text table lacks.
  using PushText = std::optional<std::string>;

  static Handle<PushNotifications> instance();

  void Init();
  // Replaces the scheduled reminder by one with a random message, if there are any.
  void CreatePush();
  // For the next time that the local clock shows that hour and minute.
  void SetPush(int h, int m, const PushText& title, const PushText& message, bool repeat,
               const std::string& id);

  PushConfig pushConfig;

 protected:
  virtual void CancelAllNotifications() {}
  // Reports the reminder from which the game was opened.
  virtual void ClickLastPush() {}
  virtual void ConfigurePush(DateTime /*fireTime*/, const PushText& /*title*/,
                             const PushText& /*message*/, bool /*repeat*/,
                             const std::string& /*id*/) {}
};

// An iPhone gets no reminder.
class IosLocalPush : public PushNotifications {};

}  // namespace lookwell
