#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of a month file; their fields are named as its members are.
namespace lookwell {

namespace DailyChallenge {

struct BonusLevel {
  int bonus_level_id = 0;
  std::string bonus_level_logo;
  std::string bonus_levels_path;
};

}  // namespace DailyChallenge

// The bundle names of one day.
struct Level {
  std::optional<std::string> challenge_level_1;
  std::optional<std::string> challenge_level_2;
  std::optional<std::string> challenge_level_3;
  // A 30-item picture that serves every stage.
  std::optional<std::string> challenge_level_1_30;
};

struct Challenge {
  int id = 0;
  std::string date;
  // Only the first is played.
  std::vector<Level> levels;
};

struct MonthData {
  DailyChallenge::BonusLevel bonus_level;
  // One slot per day, the 1st first.
  std::vector<std::optional<Challenge>> challenges;

  // Throws JsonError.
  static MonthData FromJson(std::string_view text);

  // False for the placeholder that stands in until a month has arrived.
  bool IsLoaded() const { return ChallengeOf(1) != nullptr; }

  // Null when the day's slot is empty or missing.
  const Challenge* ChallengeOf(int day) const;
};

}  // namespace lookwell
