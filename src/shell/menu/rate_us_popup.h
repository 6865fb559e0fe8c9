#pragma once

#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

class PushButton;

// Asks whether the player enjoys the game and, if so, for a rating on its store page. The last
// answer destroys it.
class RateUsPopup : public Component {
 public:
  void Show() { ShowQuestion(true); }

  Handle<GameObject> goContainer1;
  Handle<PushButton> buttonEnjoy;
  Handle<PushButton> buttonNotEnjoy;
  Handle<GameObject> goContainer2;
  Handle<PushButton> buttonRate;
  Handle<PushButton> buttonNotRate;

 private:
  void OnCreate() override;
  void ButtonEnjoyOnClick();
  void ButtonNotEnjoyOnClick() { Decline(); }
  void ButtonRateOnClick();
  void ButtonNotRateOnClick() { Decline(); }
  void ShowQuestion(bool isFirst);
  void Decline();
};

}  // namespace lookwell
