#pragma once

#include <filesystem>
#include <string>

namespace lookwell {

enum class DeviceKind { Android, Ios, Editor };

// What the game takes itself to run on. The host fills it in before the first scene.
struct Device {
  static Device& Current();

  DeviceKind kind = DeviceKind::Android;
  // Language and region, as ll_CC.
  std::string locale = "en_US";
  // The persistent data folder.
  std::filesystem::path dataFolder;
  bool isDevelopmentBuild = false;
  float dotsPerInch = 420;
};

}  // namespace lookwell
