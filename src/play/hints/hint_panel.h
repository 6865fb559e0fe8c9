#pragma once

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "ui/views/button.h"

namespace lookwell {

class HiddenItemController;
class Image;

// Takes the tap on the item in the spotlight.
class HintItemButton : public Button {
 public:
  Event<> Click;

 private:
  void OnClick() override { Click.Raise(); }
};

// The spotlight: it darkens the picture but for a hole over one item, and holds drag and zoom.
class HintPanel : public Component {
 public:
  static Event<>& PanelOn();
  static Event<>& PanelOff();

  void Init();
  // The hole is that many times as large as the item on the unzoomed picture.
  void Show(HiddenItemController& item, float sizeDeltaCoefficient);
  void Hide();
  bool IsShowed() const { return isShowed; }

  // While off, a tap in the hole reaches the item itself.
  void ChangeTakeRaycasts(bool isEnabled);

  Handle<GameObject> rectMask;
  Handle<HintItemButton> buttonHint;
  Handle<Image> imageFill;

  Event<HiddenItemController&> ClickHint;

 private:
  void OnCreate() override;
  // Keeps to the item when the picture moves or the window is resized.
  void OnLayout() override;
  void OnDestroy() override;

  Handle<HiddenItemController> hintItem;
  Tween tween;
  bool isShowed = false;
};

}  // namespace lookwell
