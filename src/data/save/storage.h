#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "data/save/format/save_format.h"

namespace lookwell {

// Reads and writes models, by paths relative to the data folder. Failures are logged, not thrown.
class Storage {
 public:
  static std::filesystem::path Path();

  // Writes JSON. After a failure the old file is still whole.
  template <typename T>
  static bool Save(const T& data, const std::string& filePath) {
    return Write(filePath, SaveFormat::ToJson(data));
  }

  // Reads a legacy binary file.
  template <typename T>
  static T Load(const std::string& filePath, T data) {
    ReadLegacy(filePath, [&](std::string_view bytes) { SaveFormat::FromBinary(bytes, data); });
    return data;
  }

  // Reads the JSON file, else the legacy one, else writes the default data as the JSON file.
  template <typename T>
  static T UpdatedLoad(const std::string& oldSave, const std::string& newSave, T data) {
    const auto fromJson = [&](std::string_view text) { SaveFormat::FromJson(text, data); };
    const auto fromBinary = [&](std::string_view bytes) { SaveFormat::FromBinary(bytes, data); };
    if (!ReadJson(newSave, fromJson) && !ReadForMigration(oldSave, fromBinary)) Save(data, newSave);
    return data;
  }

  static void Delete(const std::string& filePath);

  // Tries again every save whose last write failed, as the game does by itself when it goes to the
  // background and when it quits.
  static void WriteUnwritten();

 private:
  using Decode = std::function<void(std::string_view)>;

  static std::filesystem::path GetFilePath(const std::string& filePath);
  // The data folder is the player's own, so a save may be a link to where the player keeps it.
  static std::filesystem::path PlayersFile(const std::string& filePath);
  static bool Write(const std::string& filePath, const std::string& text);
  static void ReadLegacy(const std::string& filePath, const Decode& decode);
  // Whether the file was there, readable or not.
  static bool ReadJson(const std::string& filePath, const Decode& decode);
  // Whether the file was there and readable.
  static bool ReadForMigration(const std::string& filePath, const Decode& decode);
};

}  // namespace lookwell
