/*
 * Animates a dark fill and a mask over one item, and keeps both the mask and an
 * invisible-to-the-mask button aligned with it. Showing and hiding share one tween, so either can
 * interrupt the other. Drag and zoom are switched off through static setters while the spotlight
 * is up, and come back on hide or destruction.
 */
#include "play/hints/hint_panel.h"

#include "engine/core/process_state.h"
#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "foundation/extensions/ui_extensitons.h"
#include "play/gestures/rect_scaler.h"
#include "play/gestures/touch_input_controller.h"
#include "play/items/hidden_item_controller.h"
#include "play/items/hidden_item_view.h"

namespace lookwell {
namespace {

constexpr float kSeconds = 0.2f;
constexpr float kFillAlpha = 0.9f;

struct PanelEvents {
  Event<> panelOn;
  Event<> panelOff;
};

void AllowGestures(bool allowed) {
  TouchInputController::SetDragEnabled(allowed);
  RectScaler::SetZoomEnabled(allowed);
}

}  // namespace

Event<>& HintPanel::PanelOn() { return ProcessState<PanelEvents>().panelOn; }

Event<>& HintPanel::PanelOff() { return ProcessState<PanelEvents>().panelOff; }

void HintPanel::Init() {
  Object().SetActive(false);
  imageFill->SetAlpha(0);
}

void HintPanel::Show(HiddenItemController& item, float sizeDeltaCoefficient) {
  PanelOn().Raise();
  AllowGestures(false);
  isShowed = true;
  hintItem = item;
  // A hide still under way would work on the same size and alpha, and its completion would
  // deactivate the object.
  tween.Kill();
  Object().SetActive(true);
  imageFill->SetAlpha(0);
  rectMask->Rect().SetSizeDelta(Vec2(0));
  // Places the hole at once. It needs the flag and the item set above, or it returns early.
  OnLayout();

  // An item 80 units wide unzoomed, with a coefficient of 1.5, gets a hole 120 wide.
  const Vec2 hole = item.ItemView().UnzoomedSize() * sizeDeltaCoefficient;
  tween = Sequence(*this)
              .Append(UIExtensitons::DOFade(*imageFill, kFillAlpha, kSeconds))
              .Join(TweenSizeDelta(*rectMask, hole, kSeconds).SetEase(Ease::OutBack));
}

void HintPanel::Hide() {
  AllowGestures(true);
  PanelOff().Raise();
  isShowed = false;
  tween.Kill();
  // Measured from the current size, so a hide in mid-opening also starts smoothly: a hole at 120
  // heads for 240 while the fill fades.
  const Vec2 hole = rectMask->Rect().SizeDelta() * 2.f;
  tween = Sequence(*this)
              .Append(UIExtensitons::DOFade(*imageFill, 0, kSeconds))
              .Join(TweenSizeDelta(*rectMask, hole, kSeconds).SetEase(Ease::InBack))
              .OnComplete([this] { Object().SetActive(false); });
}

void HintPanel::ChangeTakeRaycasts(bool isEnabled) {
  buttonHint->SetRaycastTarget(isEnabled);
  // The fill lets taps through whatever the argument; only the button is switched.
  imageFill->SetRaycastTarget(false);
}

void HintPanel::OnCreate() {
  buttonHint->Click.Subscribe(*this, [this] {
    // The object stays active during the closing animation, and the flag keeps a tap in that time
    // from counting.
    if (isShowed) ClickHint.Raise(*hintItem);
  });
}

void HintPanel::OnLayout() {
  if (!isShowed || !hintItem) return;
  const RectTransform& item = hintItem->ItemView().Rect();
  rectMask->Rect().SetWorldPosition(item.WorldPosition());
  // The button takes the item's world box, whereas the hole keeps its own animated size.
  buttonHint->Rect().SetSizeDelta(item.WorldBox().Size()).SetWorldPosition(item.WorldPosition());
}

// The gesture switches are static and outlive the panel, so destroying it while shown would
// otherwise leave them off.
void HintPanel::OnDestroy() { AllowGestures(true); }

}  // namespace lookwell
