#include "data/config/base_config.h"

#include <system_error>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/files.h"

namespace lookwell {

std::filesystem::path BaseConfig::rootPath() { return Device::Current().dataFolder; }

std::filesystem::path BaseConfig::ConfigsRoot() { return CreateFolder(rootPath() / "Configs"); }

Task<> BaseConfig::LoadAsync() { co_return; }

std::filesystem::path BaseConfig::CreateFolder(std::filesystem::path folder) {
  // A folder that cannot be made is reported by the first write into it.
  try {
    Files::MakeFolder(folder, rootPath());
  } catch (const FileError&) {
  }
  return folder;
}

void BaseConfig::LoadFromFile() {
  // Nothing cached yet. Anything else in the cache's place, such as a folder, is refused by the
  // read with its name and why.
  std::error_code missing;
  if (!std::filesystem::exists(std::filesystem::symlink_status(filePath, missing))) return;
  try {
    if (!TryParse(Files::Read(filePath))) return;
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    return;
  }
  State = ConfigState::FromFile;
  OnValuesUpdated();
}

void BaseConfig::Save(const std::string& text) { Files::Write(filePath, text); }

}  // namespace lookwell
