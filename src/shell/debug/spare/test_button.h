#pragma once

#include "engine/core/handle.h"
#include "engine/input/pointer_handlers.h"
#include "engine/objects/component.h"

namespace lookwell {

class Text;

// Pages through three panels that lie side by side, by swipes on its object. All instances share
// the page and the panels' resting places.
class TestButton : public Component, public IPointerPressHandler, public IDragHandler {
 public:
  // The page on show, from 0.
  static int numberScreen();

  // Positions are screen pixels.
  void DownMouseClick(Vec2 position);
  void DragMouse(Vec2 position);
  void UpMouseClick(Vec2 position);

  void OnPointerDown(const PointerEvent& event) override { DownMouseClick(event.position); }
  void OnPointerUp(const PointerEvent& event) override { UpMouseClick(event.position); }
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override { DragMouse(event.position); }
  void OnEndDrag(const PointerEvent&) override {}

  Handle<GameObject> scrolpanel1;
  Handle<GameObject> scrolpanel2;
  Handle<GameObject> scrolpanel3;
  Handle<Text> namePanel;
  // The width of a page, measured at the start.
  float dx = 0;

 private:
  void OnStart() override;
  void OnStep() override;
  void TurnPage(int step);
  // To their resting places, plus the shift.
  void SlidePanels(float shift = 0);

  Vec2 pressPosition{0};
  bool isPressed = false;
  Lifetime sliding;
};

}  // namespace lookwell
