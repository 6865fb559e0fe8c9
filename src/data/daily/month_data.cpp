/*
 * Turns a month's JSON text into records and finds a day's challenge by its position in the list.
 * Empty days keep their slot, because dropping one would shift every later day.
 */
#include "data/daily/month_data.h"

#include <nlohmann/json.hpp>

#include "platform/parse_json.h"

namespace lookwell {
namespace {

constexpr std::size_t kMaxDays = 31;

Level ReadLevel(const nlohmann::ordered_json& json) {
  Level level;
  ReadMember(json, "challenge_level_1", level.challenge_level_1);
  ReadMember(json, "challenge_level_2", level.challenge_level_2);
  ReadMember(json, "challenge_level_3", level.challenge_level_3);
  ReadMember(json, "challenge_level_1_30", level.challenge_level_1_30);
  return level;
}

std::optional<Challenge> ReadChallenge(const nlohmann::ordered_json& json) {
  if (json.is_null()) return std::nullopt;
  Challenge challenge;
  ReadMember(json, "id", challenge.id);
  ReadMember(json, "date", challenge.date);
  const auto levels = ListMember(json, "levels");
  // Further levels are left out, since only the first is played.
  if (!levels.empty()) challenge.levels.push_back(ReadLevel(levels.front()));
  return challenge;
}

}  // namespace

MonthData MonthData::FromJson(std::string_view text) {
  const auto json = ParseJson(text);
  MonthData month;
  if (const auto* bonus = FindMember(json, "bonus_level")) {
    ReadMember(*bonus, "bonus_level_id", month.bonus_level.bonus_level_id);
    ReadMember(*bonus, "bonus_level_logo", month.bonus_level.bonus_level_logo);
    ReadMember(*bonus, "bonus_levels_path", month.bonus_level.bonus_levels_path);
  }
  // What can never be played is not kept, so a small file cannot fill the memory.
  const auto days = ListMember(json, "challenges");
  // first() must not ask for more than there is, hence the min: 40 entries give 31, and 28 give
  // 28.
  for (const auto& day : days.first(std::min(days.size(), kMaxDays))) {
    month.challenges.push_back(ReadChallenge(day));
  }
  return month;
}

const Challenge* MonthData::ChallengeOf(int day) const {
  // The range is checked before the index is used. Day 1 is slot 0, so with 28 slots day 29 gives
  // null.
  if (day < 1 || day > std::ssize(challenges) || !challenges[day - 1]) return nullptr;
  return &*challenges[day - 1];
}

}  // namespace lookwell
