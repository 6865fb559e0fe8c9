/*
 * Ties a console switch to its stored preference and to the console's list: construction loads and
 * registers it, SetValue stores and announces it.
 */
#include "platform/debug/console_variable.h"

#include "platform/debug/debug_console.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

std::string PreferenceKey(const std::string& name) { return "DebugConsole." + name; }

}  // namespace

ConsoleVariable::ConsoleVariable(std::string name, bool defaultValue, Flags flags)
    : name(std::move(name)), value(defaultValue), flags(flags) {
  // Name() reads the member; the parameter of that name has been moved from.
  if (flags == Flags::None) value = Preferences::GetInt(PreferenceKey(Name()), defaultValue) != 0;
  DebugConsole::RegisterVariable(*this);
}

void ConsoleVariable::SetValue(bool newValue) {
  // Setting the same value again neither stores nor raises anything.
  if (std::exchange(value, newValue) == newValue) return;
  if (flags == Flags::None) Preferences::SetInt(PreferenceKey(name), value);
  Changed.Raise(value);
}

}  // namespace lookwell
