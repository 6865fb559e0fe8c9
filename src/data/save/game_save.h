#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/game_save_model.h"

namespace lookwell {

// The progress as it travels to and from the cloud.
struct GameSave {
  // The live progress; empty when it cannot be serialized.
  static std::string ToByteArray();
  // Nothing when the bytes are not a payload.
  static std::optional<GameSave> TryFromByteArray(std::string_view bytes);
  // A new player's payload when the bytes are not one.
  static GameSave FromByteArray(std::string_view bytes);

  static std::string ToJson();
  static std::optional<GameSave> FromJson(std::string_view text);

  // Merges the payload into the live progress.
  static void FetchFrom(const GameSave& payload);

  int LevelNumber() const { return GameData ? GameData->LevelNumber : 0; }

  std::shared_ptr<GameSaveModel> GameData = std::make_shared<GameSaveModel>();

 private:
  static GameSave GetCurrent();
};

}  // namespace lookwell
