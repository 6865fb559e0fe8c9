#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/time/date_time.h"
#include "platform/device.h"

namespace lookwell {

// What one run of the game is made from. Whatever is left empty takes its default, which for a
// player follows the machine and for a script is fixed.
struct RunOptions {
  std::filesystem::path dataFolder;
  std::optional<std::filesystem::path> settingsFile;
  DeviceKind device = DeviceKind::Android;
  std::string locale;
  std::optional<Vec2> screen;
  bool isDevelopmentBuild = false;
  // A player's run keeps its log in the data folder and shows only warnings and worse, unless this
  // asks for every line.
  bool isVerbose = false;

  // A script plays instead of a player: on a virtual clock, with no sound and no opened links.
  // The options below are for such runs.
  bool isScripted = false;
  // The local time at start.
  std::optional<DateTime> now;
  std::uint64_t seed = 0;
  std::optional<std::int64_t> freeMegabytes;
  // Frames keep pace with the wall clock instead of waiting for web requests and stand-ins.
  bool isRealtime = false;
  bool showsWindow = false;
  // Runs once the stand-ins are provided, before the first scene.
  Action beforeBoot;
};

}  // namespace lookwell
