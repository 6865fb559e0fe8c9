#pragma once

#include "engine/objects/component.h"

namespace lookwell {

class GameObject;
class Text;

// Shows the hint stock on a button, from the second level on.
class ButtonHint : public Component {
 public:
  Handle<GameObject> _noBonusesObject;
  Handle<GameObject> _hasBonusesObject;
  Handle<Text> _countLabel;

 private:
  void OnCreate() override;
  void ShowStock();
};

}  // namespace lookwell
