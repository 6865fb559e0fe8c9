/*
 * Keeps the console's actions and variables in one registry held by ProcessState. Actions are
 * stored by value and stay, while variables are held by handles that go empty when the variable
 * ends. Both lists are returned as copies, so registering during a walk over one does not disturb
 * it.
 */
#include "platform/debug/debug_console.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "platform/debug/console_variable.h"

namespace lookwell {
namespace {

struct ConsoleRegistry {
  std::vector<ConsoleAction> actions;
  std::vector<Handle<ConsoleVariable>> variables;
};

ConsoleRegistry& Registry() { return ProcessState<ConsoleRegistry>(); }

}  // namespace

void DebugConsole::RegisterAction(std::string name, Action action) {
  auto& actions = Registry().actions;
  const auto known = std::ranges::find(actions, name, &ConsoleAction::name);
  if (known != actions.end()) {
    // Replaced in place, so the action keeps its position.
    known->run = std::move(action);
  } else {
    actions.push_back({std::move(name), std::move(action)});
  }
}

std::vector<ConsoleAction> DebugConsole::Actions() { return Registry().actions; }

std::vector<Handle<ConsoleVariable>> DebugConsole::Variables() {
  // Variables never unregister; ended ones are dropped here.
  std::erase_if(Registry().variables, [](const auto& variable) { return !variable; });
  return Registry().variables;
}

void DebugConsole::RegisterVariable(ConsoleVariable& variable) {
  Registry().variables.emplace_back(variable);
}

}  // namespace lookwell
