/*
 * Stores parameters in a plain list searched from the front, so a key's first entry is the one
 * that counts here.
 */
#include "analytics/event_parameters.h"

#include <fmt/core.h>
#include <algorithm>

namespace lookwell {
namespace {

struct TextForm {
  std::string operator()(std::monostate) const { return {}; }
  // An exact match, so it wins over the template below, which would write "true".
  std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

std::string ToString(const EventValue& value) { return std::visit(TextForm(), value); }

void EventParameters::Set(const std::string& key, EventValue value) {
  const auto known = std::ranges::find(entries, key, &Entry::key);
  if (known != entries.end()) {
    // Replaced in place, so the key keeps its position.
    known->value = std::move(value);
  } else {
    entries.push_back({key, std::move(value)});
  }
}

EventValue EventParameters::Get(const std::string& key) const {
  const auto known = std::ranges::find(entries, key, &Entry::key);
  return known != entries.end() ? known->value : EventValue();
}

}  // namespace lookwell
