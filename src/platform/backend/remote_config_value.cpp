/*
 * Reads a remote text as a flag or an integer, or as nothing when it is absent or unfit.
 */
#include "platform/backend/remote_config_value.h"

#include <algorithm>
#include <cctype>

#include "engine/core/parse_integer.h"

namespace lookwell {

std::optional<bool> RemoteConfigValue::AsFlag() const {
  if (!text) return std::nullopt;
  auto word = *text;
  // Case is folded but spaces are not trimmed: "YES" reads as true, " yes" as nothing.
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
  if (word == "false" || word == "0" || word == "no" || word == "off") return false;
  return std::nullopt;
}

std::optional<std::int64_t> RemoteConfigValue::AsInteger() const {
  return text ? ParseInteger(*text) : std::nullopt;
}

}  // namespace lookwell
