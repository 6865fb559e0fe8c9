#pragma once

#include "engine/objects/component.h"

namespace lookwell {

// Marks the label that names the level. Its scene gives it its text.
class TextLevelNumber : public Component {
 protected:
  virtual void Print() {}

 private:
  void OnStart() override { Print(); }
};

class NormalTextLevelNumber : public TextLevelNumber {};

}  // namespace lookwell
