#pragma once

#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

class Text;

// The menu's Play button, which names the saved level and starts it.
class ButtonPlay : public Component {
 public:
  static Handle<ButtonPlay> Instance();

  // With every level played, it tells the player so instead.
  void LoadScene();

  Handle<Text> textLevelNumber;

 private:
  void OnCreate() override;
  // A cloud copy can move the saved level at any time.
  void OnStep() override { ShowLevel(); }
  void ShowLevel();
};

}  // namespace lookwell
