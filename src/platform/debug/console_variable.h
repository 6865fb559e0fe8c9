#pragma once

#include <string>

#include "engine/core/event.h"

namespace lookwell {

// A switch of the debug console, listed there for as long as it lives. Main thread only.
class ConsoleVariable : public Lifetime {
 public:
  // A value that was set is kept in the preferences, unless the variable is NoArchive.
  enum class Flags { None, NoArchive };

  ConsoleVariable(std::string name, bool defaultValue, Flags flags = Flags::None);

  const std::string& Name() const { return name; }
  bool Value() const { return value; }
  void SetValue(bool newValue);

  Event<bool> Changed;

 private:
  std::string name;
  bool value;
  Flags flags;
};

}  // namespace lookwell
