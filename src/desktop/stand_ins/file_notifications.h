#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "platform/notification_service.h"

namespace lookwell {

// Keeps the channels and the schedule in "notifications.json" of a folder, and shows nothing.
class FileNotifications : public NotificationService {
 public:
  explicit FileNotifications(const std::filesystem::path& folder)
      : file(folder / "notifications.json") {}

  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const Notification& notification, const std::string& channelId) override;
  void CancelAll() override;
  std::optional<std::string> TakeLastOpenedChannel() override;

  // Set it to stand for a player's tap on a notification.
  std::optional<std::string> lastOpenedChannel;
  bool failsLastOpened = false;

 private:
  nlohmann::ordered_json Read() const;
  void Write(const nlohmann::ordered_json& state) const;

  std::filesystem::path file;
};

}  // namespace lookwell
