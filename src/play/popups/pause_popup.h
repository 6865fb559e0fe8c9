#pragma once

#include "engine/core/event.h"
#include "ui/popups/base_popup.h"

namespace lookwell {

class PushButton;
class SoundsPanel;

// The pause popup of every level scene. Its buttons only tell the scene's flow.
class PausePopup : public BasePopup {
 public:
  static Event<>& Showed();
  static Event<>& ClickHome();
  static Event<>& ClickContinue();

  Handle<SoundsPanel> soundsPanel;
  Handle<PushButton> buttonHome;
  Handle<PushButton> buttonContinue;

 private:
  void OnCreate() override;
  void OnEnable() override { Showed().Raise(); }
};

}  // namespace lookwell
