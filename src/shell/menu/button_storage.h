#pragma once

#include "engine/objects/component.h"

namespace lookwell {

// The menu's way to the bonus levels.
class ButtonStorage : public Component {
 public:
  void OpenBonusLevelsStorage();
};

}  // namespace lookwell
