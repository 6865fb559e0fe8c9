#pragma once

#include <array>
#include <optional>

#include "engine/objects/component.h"
#include "platform/debug/console_variable.h"

namespace lookwell {

// Lists the debug console's actions and variables. F1 opens and closes it.
class ConsoleWindow : public Component {
 public:
  // A start hook; it does nothing in a release build.
  static void Init();

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnGui() override;
  void SetOpen(bool open);
  void DrawEntries() const;

  // Exists while the window is open.
  std::optional<Lifetime> showing;
  std::array<char, 64> filter{};
  ConsoleVariable analyticsOverlay{"Analytics overlay", false, ConsoleVariable::Flags::NoArchive};
};

}  // namespace lookwell
