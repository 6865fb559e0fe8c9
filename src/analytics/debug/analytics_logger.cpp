/*
 * Builds a logger's text only when its switch is on, and ties switch listeners to the caller's
 * lifetime, by which they are also removed.
 */
#include "analytics/debug/analytics_logger.h"

#include "engine/core/log.h"
#include "foundation/extensions/color_string.h"

namespace lookwell {

void Analytics::Logger::AddDelegate(const Lifetime& target,
                                    std::function<void(bool)> action) const {
  setting->Changed.Subscribe(target, std::move(action));
}

void Analytics::Logger::RemoveDelegates(const Lifetime& target) const {
  setting->Changed.Unsubscribe(target);
}

void Analytics::Logger::Log(Lines param) const {
  if (Enabled()) lookwell::Log::Write(LogLevel::Info, GetString(param));
}

std::string Analytics::Logger::GetString(Lines param) const {
  std::string text = ColorString::Paint(color, "[" + ID + "] ");
  // Each line gets a line break, the last too: {"a", "b"} yields the tag, then "a\nb\n".
  for (const std::string_view line : param) text.append(line).push_back('\n');
  return text;
}

}  // namespace lookwell
