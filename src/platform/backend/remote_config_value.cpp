#include "platform/backend/remote_config_value.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace lookwell {

std::optional<bool> RemoteConfigValue::AsFlag() const {
  if (!text) return std::nullopt;
  auto word = *text;
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
  if (word == "false" || word == "0" || word == "no" || word == "off") return false;
  return std::nullopt;
}

std::optional<std::int64_t> RemoteConfigValue::AsInteger() const {
  if (!text) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc{} || end != text->data() + text->size()) return std::nullopt;
  return value;
}

}  // namespace lookwell
