#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/graphics/color.h"
#include "engine/time/date_time.h"

namespace lookwell {

// A kind of notification, which the player can switch off in the device's settings.
struct NotificationChannel {
  enum class Importance { Low, Default, High };
  enum class Visibility { Secret, Private, Public };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canBypassDoNotDisturb = false;
  bool showsBadge = false;
  bool hasLights = false;
  bool vibrates = false;
  Visibility lockScreenVisibility = Visibility::Public;
};

struct Notification {
  std::optional<std::string> title;
  std::optional<std::string> text;
  // Shown on the app's badge.
  int number = 0;
  std::string smallIcon;
  std::string largeIcon;
  Color color;
  // Local time.
  DateTime fireTime;
  std::optional<std::chrono::hours> repeatInterval;
};

// The device's local notifications, which it shows whether or not the game is running.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  // Replaces a channel of the same id.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Answers the number by which the device knows it.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  // Those that are scheduled and those on show.
  virtual void CancelAll() = 0;
  // The channel of the notification from which the game was last opened, once for each opening.
  // Throws std::runtime_error when the service fails.
  virtual std::optional<std::string> TakeLastOpenedChannel() = 0;
};

}  // namespace lookwell
