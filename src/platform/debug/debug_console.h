#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace lookwell {

class ConsoleVariable;

struct ConsoleAction {
  std::string name;
  Action run;
};

// What the debug console offers, in the order of registering. Only a development build has a window
// that shows it. Main thread only.
class DebugConsole {
 public:
  // Replaces an action of the same name.
  static void RegisterAction(std::string name, Action action);
  static std::vector<ConsoleAction> Actions();
  static std::vector<Handle<ConsoleVariable>> Variables();

 private:
  friend class ConsoleVariable;

  static void RegisterVariable(ConsoleVariable& variable);
};

}  // namespace lookwell
