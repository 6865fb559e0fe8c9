#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analytics/analytics.h"
#include "engine/graphics/color.h"
#include "platform/debug/console_variable.h"

namespace lookwell {

// Writes the lines of one area to the log while that area's console switch is on. The switch must
// outlive it.
class Analytics::Logger {
 public:
  using Lines = std::initializer_list<std::string_view>;

  Logger(std::string id, ConsoleVariable& setting, Color color = {0.5f, 0.5f, 0.5f})
      : ID(std::move(id)), setting(&setting), color(color) {}

  bool Enabled() const { return setting->Value(); }
  bool Value() const { return Enabled(); }
  void AddDelegate(const Lifetime& target, std::function<void(bool)> action) const;
  void RemoveDelegates(const Lifetime& target) const;

  void Log(Lines param) const;
  // These two are never written.
  void LogWarning(Lines) const {}
  void LogError(Lines) const {}
  std::string GetString(Lines param) const;

  std::string ID;

 private:
  ConsoleVariable* setting;
  Color color;
};

class VibrationLogger : public Analytics::Logger {
 public:
  using Logger::Log;

  VibrationLogger(std::string id, ConsoleVariable& setting) : Logger(std::move(id), setting) {}

  void Log(std::string_view /*type*/, std::string_view /*control*/) const {}
};

}  // namespace lookwell
