#pragma once

#include "engine/objects/game_object.h"
#include "engine/widgets/push_button.h"

namespace lookwell {

// Asks whether to watch a video. Whoever shows it acts on the answer and hides it.
class ConfirmAdPopup : public Component {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

  Handle<PushButton> _buttonAccept;
  Handle<PushButton> _buttonHome;

  Event<> AcceptClicked;
  Event<> HomeClicked;

 private:
  void OnCreate() override {
    _buttonAccept->Clicked.Subscribe(*this, [this] { AcceptClicked.Raise(); });
    _buttonHome->Clicked.Subscribe(*this, [this] { HomeClicked.Raise(); });
  }
};

}  // namespace lookwell
