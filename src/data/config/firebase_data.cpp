/*
 * Moves the tunable values between FirebaseData, the JSON cache and the remote service. Two tables
 * pair a name with a pointer to a field, one for the cache and one for the remote keys. The public
 * methods walk a table, and std::visit picks the code for the field's type. Integers from either
 * source pass through Store, which puts the built-in default in place of a number that
 * MeansNothing turns down.
 */
#include "data/config/firebase_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"
#include "platform/backend/remote_config.h"
#include "platform/parse_json.h"

namespace lookwell {
namespace {

// The alternative that the variant holds is the field's type, and by it overload resolution
// chooses among the Read and Take functions, so a row needs no type tag.
struct NamedField {
  const char* name;
  std::variant<bool FirebaseData::*, int FirebaseData::*, std::string FirebaseData::*> field;
};

// Serves both reading and writing, so a field without a row here would be neither saved nor
// restored. Renaming a row makes the value in an existing cache go unread, and the field falls
// back to its default.
constexpr NamedField kCacheMembers[] = {
    {"SkipFirstScreen", &FirebaseData::SkipFirstScreen},
    {"SkipInterIfRewardedInGamePlay", &FirebaseData::SkipInterIfRewardedInGamePlay},
    {"RateAndReviewIndex", &FirebaseData::RateAndReviewIndex},
    {"InterStartIndex", &FirebaseData::InterStartIndex},
    {"InterShowInterval", &FirebaseData::InterShowInterval},
    {"DailyChallengePopupIndex", &FirebaseData::DailyChallengePopupIndex},
    {"ShowInterOnRestart", &FirebaseData::ShowInterOnRestart},
    {"ShowInterAfterDailyInterval", &FirebaseData::ShowInterAfterDailyInterval},
    {"ShowInterOnRestartInterval", &FirebaseData::ShowInterOnRestartInterval},
    {"InterLoyalLevel", &FirebaseData::InterLoyalLevel},
    {"InterLoyalAdsInRow", &FirebaseData::InterLoyalAdsInRow},
    {"InterLoyalAdsByDefault", &FirebaseData::InterLoyalAdsByDefault},
    {"InterShowOnLaunchAfterLevel", &FirebaseData::InterShowOnLaunchAfterLevel},
    {"CountOfCalendarMonthsInThePast", &FirebaseData::CountOfCalendarMonthsInThePast},
    {"LevelOrder", &FirebaseData::LevelOrder},
    {"GameTime", &FirebaseData::GameTime},
    {"PremiumHintAppearTime", &FirebaseData::PremiumHintAppearTime},
    {"PremiumHintEnabled", &FirebaseData::PremiumHintEnabled},
    {"PremiumHintReward", &FirebaseData::PremiumHintReward},
    {"PremiumHintFreeOnStart", &FirebaseData::PremiumHintFreeOnStart},
    {"InterTimeInterval", &FirebaseData::InterTimeInterval},
    {"RedDot", &FirebaseData::RedDot},
    {"MissClickTimeInter", &FirebaseData::MissClickTimeInter},
    {"MissClickCount", &FirebaseData::MissClickCount},
    {"CohortName", &FirebaseData::CohortName},
    {"IncorrectInterTime", &FirebaseData::IncorrectInterTime},
    {"DailyChallengeTime", &FirebaseData::DailyChallengeTime},
    {"FirstLevelTutorialEnabled", &FirebaseData::FirstLevelTutorialEnabled},
    {"NewBonusLvlLogic", &FirebaseData::NewBonusLvlLogic},
};

// In the order in which they are taken, which decides what a bad flag cuts off.
constexpr NamedField kRemoteKeys[] = {
    {"skip_main_screen_on_start", &FirebaseData::SkipFirstScreen},
    {"skip_inter_if_rewarded_in_gameplay", &FirebaseData::SkipInterIfRewardedInGamePlay},
    {"rate_and_review_index", &FirebaseData::RateAndReviewIndex},
    {"inter_start_index", &FirebaseData::InterStartIndex},
    {"inter_show_interval", &FirebaseData::InterShowInterval},
    {"daily_challenge_popup_index", &FirebaseData::DailyChallengePopupIndex},
    {"show_inter_on_restart_normal", &FirebaseData::ShowInterOnRestart},
    {"show_inter_after_daily_interval", &FirebaseData::ShowInterAfterDailyInterval},
    {"show_inter_on_restart_app_interval", &FirebaseData::ShowInterOnRestartInterval},
    {"inter_normal_loyal_level", &FirebaseData::InterLoyalLevel},
    {"inter_normal_loyal_ads_inrow", &FirebaseData::InterLoyalAdsInRow},
    {"inter_normal_loyal_ads_default", &FirebaseData::InterLoyalAdsByDefault},
    {"inter_show_onlaunch_after_level", &FirebaseData::InterShowOnLaunchAfterLevel},
    {"count_of_calendar_months_in_the_past", &FirebaseData::CountOfCalendarMonthsInThePast},
    {"misclick_count", &FirebaseData::MissClickCount},
    {"misclick_time_interval", &FirebaseData::MissClickTimeInter},
    {"level_time", &FirebaseData::GameTime},
    {"levels_order", &FirebaseData::LevelOrder},
    {"promo_hint_enabled", &FirebaseData::PremiumHintEnabled},
    {"promo_hint_reward", &FirebaseData::PremiumHintReward},
    {"promo_hint_time", &FirebaseData::PremiumHintAppearTime},
    {"promo_hint_free_on_start", &FirebaseData::PremiumHintFreeOnStart},
    {"inter_time_interval", &FirebaseData::InterTimeInterval},
    {"Red_Dot", &FirebaseData::RedDot},
    {"cohort_name", &FirebaseData::CohortName},
    {"incorrect_inter_time", &FirebaseData::IncorrectInterTime},
    {"daily_challenge_time", &FirebaseData::DailyChallengeTime},
    {"first_level_tutor", &FirebaseData::FirstLevelTutorialEnabled},
};

// A number from the server or the cache that no one can mean counts as none: a level with no time
// is lost at once, a negative grant or count of months means nothing, and a number that does not
// fit would be cut to another. Every other number, negative ones too, means what the rules make
// of it.
bool MeansNothing(int FirebaseData::*field, std::int64_t value) {
  // This check comes first because Store casts to int whatever passes: 4294967296 would turn into
  // 0.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return true;
  }
  if (field == &FirebaseData::GameTime || field == &FirebaseData::DailyChallengeTime) {
    return value <= 0;
  }
  // Zero is allowed here, unlike for the times above: a reward of 0 stays 0, while -1 is replaced.
  if (field == &FirebaseData::PremiumHintReward || field == &FirebaseData::PremiumHintFreeOnStart ||
      field == &FirebaseData::CountOfCalendarMonthsInThePast) {
    return value < 0;
  }
  return false;
}

void Store(FirebaseData& data, const char* name, int FirebaseData::*field, std::int64_t value) {
  if (!MeansNothing(field, value)) {
    data.*field = static_cast<int>(value);
    return;
  }
  // The replacement is the built-in default, not the value held before. With a GameTime of 240
  // from the cache, a remote "level_time" of 0 gives 180.
  data.*field = FirebaseData().*field;
  Log::Warning("[Firebase] \"{}\" cannot be {}, so it is {}", name, value, data.*field);
}

// For an int field this is chosen over the template below, since a plain function wins over a
// template that matches equally well. That is what sends cached integers through Store.
void Read(const nlohmann::ordered_json& json, const char* name, FirebaseData& data,
          int FirebaseData::*field) {
  const auto* value = FindMember(json, name);
  // Any other kind of value makes the whole cache unreadable.
  if (!value || !value->is_number_integer()) return ReadMember(json, name, data.*field);
  // An unsigned number above the signed range is cut to the largest std::int64_t, which Store then
  // turns down as too large for an int. A bare cast would turn 18446744073709551615 into -1, which
  // a field such as RedDot would accept.
  const std::int64_t number =
      value->is_number_unsigned()
          ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                value->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
          : value->get<std::int64_t>();
  Store(data, name, field, number);
}

// Flags and texts have no range to check, so they are read straight into the field.
template <class T>
void Read(const nlohmann::ordered_json& json, const char* name, FirebaseData& data,
          T FirebaseData::*field) {
  ReadMember(json, name, data.*field);
}

void Take(const RemoteConfig& remote, const char* key, FirebaseData& data,
          bool FirebaseData::*field) {
  const auto flag = remote.GetValue(key).AsFlag();
  // Leaves TakeValuesFrom at once. If "promo_hint_enabled" is no flag, "levels_order" and the keys
  // before it have already been taken, while "promo_hint_reward" and those after it are not looked
  // at. FirebaseConfig then skips its save and ends the fetch as failed.
  if (!flag) throw std::runtime_error(fmt::format("The remote value \"{}\" is no flag", key));
  data.*field = *flag;
}

void Take(const RemoteConfig& remote, const char* key, FirebaseData& data,
          int FirebaseData::*field) {
  // A value that does not read as a number leaves the field as it was.
  if (const auto number = remote.GetValue(key).AsInteger()) Store(data, key, field, *number);
}

void Take(const RemoteConfig& remote, const char* key, FirebaseData& data,
          std::string FirebaseData::*field) {
  // Only a missing text keeps the field; one that is present but empty replaces it.
  data.*field = remote.GetValue(key).text.value_or(data.*field);
}

}  // namespace

FirebaseData FirebaseData::FromJson(std::string_view text) {
  const auto json = ParseJson(text);
  // Starting from a fresh object gives each field that the text leaves out its default, and an
  // exception halfway leaves no partly read values with the caller.
  FirebaseData data;
  for (const auto& member : kCacheMembers) {
    std::visit([&](auto field) { Read(json, member.name, data, field); }, member.field);
  }
  return data;
}

std::string FirebaseData::ToJson() const {
  nlohmann::ordered_json json;
  // Every row is written, defaults included. A built-in default that is changed later therefore
  // does not reach a game whose cache already holds the old number.
  for (const auto& member : kCacheMembers) {
    std::visit([&](auto field) { json[member.name] = this->*field; }, member.field);
  }
  return json.dump();
}

void FirebaseData::TakeValuesFrom(const RemoteConfig& remote) {
  const auto known = remote.Keys();
  for (const auto& key : kRemoteKeys) {
    // A key the service does not list is skipped before its value is asked for, so the field keeps
    // its cached or default value, and an unset flag cannot end the loop.
    if (std::ranges::find(known, key.name) == known.end()) continue;
    std::visit([&](auto field) { Take(remote, key.name, *this, field); }, key.field);
  }
}

}  // namespace lookwell
