/*
 * Connects the live progress with its transferable forms: SaveFormat does the conversion, and
 * unreadable input becomes an empty optional instead of an exception.
 */
#include "data/save/game_save.h"

#include <exception>

#include "data/save/data_controller.h"
#include "data/save/format/save_format.h"

namespace lookwell {

// Shares the live model instead of copying it, so the payload is meant to be serialized at once.
GameSave GameSave::GetCurrent() { return {DataController::Data().GetSerializableObject()}; }

std::string GameSave::ToByteArray() {
  try {
    return SaveFormat::ToBinary(GetCurrent());
  } catch (const std::exception&) {
    return {};
  }
}

std::optional<GameSave> GameSave::TryFromByteArray(std::string_view bytes) {
  try {
    GameSave payload;
    SaveFormat::FromBinary(bytes, payload);
    return payload;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

GameSave GameSave::FromByteArray(std::string_view bytes) {
  return TryFromByteArray(bytes).value_or(GameSave());
}

std::string GameSave::ToJson() { return SaveFormat::ToJson(GetCurrent()); }

std::optional<GameSave> GameSave::FromJson(std::string_view text) {
  try {
    GameSave payload;
    if (!SaveFormat::FromJson(text, payload)) return std::nullopt;
    return payload;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void GameSave::FetchFrom(const GameSave& payload) {
  // A payload whose GameData was stored as null changes nothing.
  if (payload.GameData) DataController::Data().FetchFrom(*payload.GameData);
}

}  // namespace lookwell
