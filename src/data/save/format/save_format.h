#pragma once

#include <string>
#include <string_view>

#include "data/daily/daily_challenge_model.h"
#include "data/save/game_save_model.h"

namespace lookwell {

struct GameSave;

// The stored forms of the models: JSON on the device, MS-NRBF in legacy files and in the cloud.
// A read throws when its input is damaged or a value is of the wrong type, and then leaves the
// model as it was.
class SaveFormat {
 public:
  static std::string ToJson(const GameSaveModel& model);
  static std::string ToJson(const DailyChallengeModel& model);
  static std::string ToJson(const GameSave& payload);

  // Missing members get their defaults. Returns false when the text is blank or "null".
  static bool FromJson(std::string_view text, GameSaveModel& model);
  static bool FromJson(std::string_view text, DailyChallengeModel& model);
  static bool FromJson(std::string_view text, GameSave& payload);

  static std::string ToBinary(const GameSave& payload);

  // Missing members are zero, false or empty.
  static void FromBinary(std::string_view bytes, GameSaveModel& model);
  static void FromBinary(std::string_view bytes, DailyChallengeModel& model);
  static void FromBinary(std::string_view bytes, GameSave& payload);
};

}  // namespace lookwell
