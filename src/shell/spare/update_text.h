#pragma once

#include "engine/objects/component.h"

namespace lookwell {

// Gives the text on its object the next line of a table, in which all lines are blank at present.
class UpdateText : public Component {
 public:
  // The line that the next one will get; it stays on the last.
  static int levelStartGame();

 private:
  void OnCreate() override;
};

}  // namespace lookwell
