/*
 * Gives checked access to one JSON object and turns a value of the wrong kind into a
 * SettingsError. Each read looks the key up, checks the whole value and only then assigns, so a
 * refused value never reaches its target. Nested sections carry a growing prefix, which lets a
 * message name the full path of a key.
 */
#include "platform/settings/settings_section.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/parse_json.h"
#include "platform/settings/app_settings.h"
#include "platform/web/web_address.h"

namespace lookwell {
namespace {

// The type test must come first, as get<std::string> throws its own error on other types.
bool IsAddress(const nlohmann::ordered_json& value) {
  return value.is_string() && WebAddress::Parse(value.get<std::string>());
}

}  // namespace

SettingsSection::SettingsSection(const nlohmann::ordered_json& object, std::string prefix)
    : object(object), prefix(std::move(prefix)) {}

std::optional<SettingsSection> SettingsSection::Section(const std::string& key) const {
  const auto* value = FindMember(object, key.c_str());
  if (!value) return std::nullopt;
  if (!value->is_object()) Refuse(key, "must be an object");
  // From the root, "ads" gives the prefix "ads." and "android" within it "ads.android.".
  return SettingsSection(*value, prefix + key + ".");
}

void SettingsSection::ReadText(const std::string& key, std::string& target) const {
  const auto* value = FindMember(object, key.c_str());
  if (!value) return;
  if (!value->is_string()) Refuse(key, "must be a text");
  target = value->get<std::string>();
}

void SettingsSection::ReadAddress(const std::string& key, std::string& target) const {
  const auto* value = FindMember(object, key.c_str());
  if (!value) return;
  if (!IsAddress(*value)) Refuse(key, "must be an http or https address");
  target = value->get<std::string>();
}

void SettingsSection::ReadAddresses(const std::string& key,
                                    std::vector<std::string>& target) const {
  const auto* value = FindMember(object, key.c_str());
  if (!value) return;
  // An empty list passes and clears the target, unlike an absent key.
  if (!value->is_array() || !std::all_of(value->begin(), value->end(), IsAddress)) {
    Refuse(key, "must be a list of http or https addresses");
  }
  target = value->get<std::vector<std::string>>();
}

// Checks the value handed in, not the JSON, so one set by an earlier file counts.
void SettingsSection::Require(const std::string& key, const std::string& value) const {
  if (value.empty()) Refuse(key, "is missing");
}

// Names the key but not its value, since some values are secrets.
void SettingsSection::Refuse(const std::string& key, const char* problem) const {
  throw SettingsError(fmt::format("\"{}{}\" {}", prefix, key, problem));
}

}  // namespace lookwell
