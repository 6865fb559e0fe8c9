/*
 * Records notification channels and scheduled notifications in one JSON file. Every change reads
 * the whole state, alters it and writes it back, so nothing of the schedule is kept in memory.
 * Read supplies all three members with their right types even when there is no file, and the other
 * methods rely on that. Trouble with the file is logged rather than passed on.
 */
#include "desktop/stand_ins/file_notifications.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/parse_json.h"

namespace lookwell {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the value of the enumerator, so the order and number of names here and below must
// match their enums.
constexpr const char* kImportanceNames[] = {"low", "default", "high"};
constexpr const char* kVisibilityNames[] = {"secret", "private", "public"};

// Keeps a missing text, stored as null, apart from an empty one.
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

// Maps 0 to 1 onto 0 to 255, rounding to the nearest: 0.5 gives 127.5 and so 128.
long ToByte(float channel) { return std::lround(channel * 255); }

}  // namespace

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
  Json state = Read();
  // Assigning by id replaces an earlier registration, so registering a channel again updates it
  // without adding a second.
  state["channels"][channel.id] = {
      {"name", channel.name},
      {"description", channel.description},
      {"importance", kImportanceNames[static_cast<int>(channel.importance)]},
      {"bypass_do_not_disturb", channel.canBypassDoNotDisturb},
      {"badge", channel.showsBadge},
      {"lights", channel.hasLights},
      {"vibration", channel.vibrates},
      {"lock_screen", kVisibilityNames[static_cast<int>(channel.lockScreenVisibility)]},
  };
  Write(state);
}

int FileNotifications::Send(const Notification& notification, const std::string& channelId) {
  Json state = Read();
  // Counts up from 1 and wraps before it can overflow: 0 gives 1, 7 gives 8, and the largest int
  // gives 1 again.
  const int id = state["last_id"].get<int>() % std::numeric_limits<int>::max() + 1;
  const auto [r, g, b, a] = notification.color;
  const auto& interval = notification.repeatInterval;
  state["last_id"] = id;
  state["scheduled"].push_back({
      {"id", id},
      {"channel", channelId},
      {"title", TextOrNull(notification.title)},
      {"text", TextOrNull(notification.text)},
      {"number", notification.number},
      {"small_icon", notification.smallIcon},
      {"large_icon", notification.largeIcon},
      {"color", {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}},
      {"fire_time", notification.fireTime.Format("%Y-%m-%dT%H:%M:%S")},
      {"repeat_hours", interval ? Json(interval->count()) : Json()},
  });
  Write(state);
  return id;
}

void FileNotifications::CancelAll() {
  Json state = Read();
  // The channels and last_id stay, so the next notification does not take the id of one just
  // cancelled.
  state["scheduled"].clear();
  Write(state);
}

std::optional<std::string> FileNotifications::TakeLastOpenedChannel() {
  if (failsLastOpened) throw std::runtime_error("The notifications service does not answer");
  // Taking the channel clears it, so one tap is reported once and a second call returns nothing.
  return std::exchange(lastOpenedChannel, std::nullopt);
}

// What cannot be read begins anew: the game schedules afresh at every pause.
Json FileNotifications::Read() const {
  Json state = {{"last_id", 0}, {"channels", Json::object()}, {"scheduled", Json::array()}};
  if (!Files::Exists(file)) return state;
  try {
    const Json stored = ParseJson(Files::Read(file));
    int lastId = 0;
    ReadMember(stored, "last_id", lastId);
    state["last_id"] = lastId;
    const Json* channels = FindMember(stored, "channels");
    if (channels && channels->is_object()) state["channels"] = *channels;
    // Entries are added one by one to the default array; members filled in before an exception
    // keep their stored values.
    for (const Json& entry : ListMember(stored, "scheduled")) state["scheduled"].push_back(entry);
  } catch (const std::runtime_error& error) {
    Log::Warning("[Notifications] The schedule could not be read: {}", error.what());
  }
  return state;
}

// A failed write leaves the file's last_id behind, so Send still returns an id but may return the
// same one next time.
void FileNotifications::Write(const Json& state) const {
  try {
    Files::Write(file, state.dump(2));
  } catch (const FileError& error) {
    Log::Warning("[Notifications] {}", error.what());
  }
}

}  // namespace lookwell
