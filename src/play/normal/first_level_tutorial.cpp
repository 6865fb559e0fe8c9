/*
 * Runs a guided opening in which each Start method shows a pointer, limits what can be tapped and
 * subscribes awaited to the event that calls its Complete method. That method cancels the
 * subscription, stores the next step and starts it. The stored step lets a tutorial resume, while
 * the two flags are process-wide and are what other classes read to know that play is guided.
 * ReleaseInput has to run at the end and on destruction, since the flags and gesture switches are
 * static and outlive the scene.
 */
#include "play/normal/first_level_tutorial.h"

#include "analytics/analytics_events.h"
#include "engine/core/process_state.h"
#include "engine/graphics/screen.h"
#include "platform/preferences.h"
#include "play/gestures/rect_scaler.h"
#include "play/gestures/scalable_scroll.h"
#include "play/gestures/touch_input_controller.h"
#include "play/hints/hint_panel.h"
#include "play/items/hidden_item_controller.h"
#include "play/items/hidden_item_view.h"
#include "play/normal/game_controller.h"
#include "play/views/timer_view.h"

namespace lookwell {
namespace {

constexpr char kStepKey[] = "tutorialStep";
constexpr int kFirstTapStep = 1;
constexpr int kZoomStep = 2;
constexpr int kSecondTapStep = 3;
constexpr int kDoneStep = 4;
constexpr float kSpotlightSize = 2;

struct TutorialFlags {
  bool inTutorial = false;
  bool lockInput = false;
};

TutorialFlags& Flags() { return ProcessState<TutorialFlags>(); }

// Resets both flags and turns on both gestures, whichever step was reached. Without it, a scene
// left in mid-zoom would pass its locked input on to the next one.
void ReleaseInput() {
  Flags() = {};
  TouchInputController::SetDragEnabled(true);
  RectScaler::SetZoomEnabled(true);
}

}  // namespace

int FirstLevelTutorial::TutorialStep() { return Preferences::GetInt(kStepKey, kFirstTapStep); }

void FirstLevelTutorial::SetTutorialStep(int step) { Preferences::SetInt(kStepKey, step); }

bool FirstLevelTutorial::IsDue() { return TutorialStep() <= kZoomStep; }

bool FirstLevelTutorial::InTutorial() { return Flags().inTutorial; }

bool FirstLevelTutorial::LockInput() { return Flags().lockInput; }

// Needs built items, at least two of them, because Item() looks them up with a bounds-checked
// at(). The controller is stored before SetGuiding activates the object, since OnStep and OnLayout
// use it unchecked.
void FirstLevelTutorial::StartTutorial(GameController& gamePlayController) {
  _gamePlayController = gamePlayController;
  gamePlayController.timer->PauseTimer();
  Flags().inTutorial = true;
  SetGuiding(true);
  switch (TutorialStep()) {
    case kZoomStep: return StartStepTwo();
    case kSecondTapStep: return StartStepThree();
    // Covers step 1 and any stored value without a case of its own.
    default: return StartStepOne();
  }
}

void FirstLevelTutorial::OnStep() {
  // A slow zoom, such as a wheel turned notch by notch, raises no ZoomChanged.
  const RectScaler& scaler = _gamePlayController->Scaler();
  if (LockInput() && scaler.Scale() > scaler.zoomMin + scaler.zoomScaleChange) CompleteStepTwo();
}

void FirstLevelTutorial::OnLayout() {
  const Vec2 second = Item(1).ItemView().Rect().WorldPosition();
  firstPointTap->Rect().SetWorldPosition(Item(0).ItemView().Rect().WorldPosition());
  secondPointTap->Rect().SetWorldPosition(second);
  zoomArm->Rect().SetWorldPosition(second);
  // The target is in screen space and the item may still be scrolling into view, so it is worked
  // out again at each layout while the zoom is awaited.
  if (LockInput())
    _gamePlayController->Scaler().SetForcePinchCenterTarget(Screen::ToScreen(second));
}

void FirstLevelTutorial::OnDestroy() { ReleaseInput(); }

void FirstLevelTutorial::StartStepOne() {
  ShowPointer(firstPointTap);
  AllowTapsOn(&Item(0));
  _gamePlayController->MoveToShowedItem(Item(0));
  _gamePlayController->HintPanel().Show(Item(0), kSpotlightSize);
  // With the panel out of the way of raycasts, a tap reaches the item below it and raises
  // ItemFound.
  _gamePlayController->HintPanel().ChangeTakeRaycasts(false);
  awaited = GameController::ItemFound().Subscribe(
      *this, [this](HiddenItemController&) { CompleteStepOne(); });
  AnalyticsEvents::Tutor_step_1_shown();
}

void FirstLevelTutorial::CompleteStepOne() {
  awaited.Cancel();
  AnalyticsEvents::Tutor_step_1_tapped();
  SetTutorialStep(kZoomStep);
  _gamePlayController->HintPanel().ChangeTakeRaycasts(true);
  _gamePlayController->HintPanel().Hide();
  StartStepTwo();
}

void FirstLevelTutorial::StartStepTwo() {
  ShowPointer(zoomArm);
  AllowTapsOn(nullptr);
  _gamePlayController->MoveToShowedItem(Item(1));
  _gamePlayController->Scroll().SetEnabled(false);
  // Drag stays off through step three as well, until ReleaseInput.
  TouchInputController::SetDragEnabled(false);
  RectScaler::SetZoomEnabled(true);
  // Makes OnStep watch the scale and OnLayout steer the pinch. Either OnStep or ZoomChanged can
  // finish the step.
  Flags().lockInput = true;
  awaited = RectScaler::ZoomChanged().Subscribe(*this, [this](float) { CompleteStepTwo(); });
  AnalyticsEvents::Tutor_step_2_shown();
}

// Cancelling the subscription and clearing lockInput shut both ways in, so the step completes
// once. With the flag down, OnLayout no longer overwrites the pinch target reset here.
void FirstLevelTutorial::CompleteStepTwo() {
  awaited.Cancel();
  RectScaler::SetZoomEnabled(false);
  _gamePlayController->Scaler().SetForcePinchCenterTarget(Vec2(0));
  Flags().lockInput = false;
  AnalyticsEvents::Tutor_step_2_zoomed();
  SetTutorialStep(kSecondTapStep);
  StartStepThree();
}

void FirstLevelTutorial::StartStepThree() {
  ShowPointer(secondPointTap);
  AllowTapsOn(&Item(1));
  _gamePlayController->MoveToShowedItem(Item(1));
  awaited = GameController::ItemFound().Subscribe(
      *this, [this](HiddenItemController&) { CompleteStepThree(); });
  AnalyticsEvents::Tutor_step_3_shown();
}

// Runs inside ItemClick, after the tapped item was marked as found but before the win check. The
// second item therefore already counts as found when taps are given back to the rest.
void FirstLevelTutorial::CompleteStepThree() {
  awaited.Cancel();
  GameController& play = *_gamePlayController;
  // In a tutorial that was resumed, the first item was tapped on an earlier visit.
  play.ShowAsFound(Item(0));
  for (const auto& item : play.ItemControllers()) item->ItemView().SetTakesTaps(!item->IsFound());
  play.Scroll().SetEnabled(true);
  // RunGame did nothing while play was guided, so the clock is started from here.
  play.timer->RunTimer();
  ReleaseInput();
  SetGuiding(false);
  AnalyticsEvents::Tutor_step_3_tapped();
  SetTutorialStep(kDoneStep);
}

HiddenItemController& FirstLevelTutorial::Item(int index) const {
  return *_gamePlayController->ItemControllers().at(index);
}

void FirstLevelTutorial::ShowPointer(const Handle<GameObject>& pointer) {
  for (const auto& each : {firstPointTap, secondPointTap, zoomArm})
    each->SetActive(each == pointer);
}

// Compares addresses, so null matches no item and blocks them all.
void FirstLevelTutorial::AllowTapsOn(const HiddenItemController* only) {
  for (const auto& item : _gamePlayController->ItemControllers())
    item->ItemView().SetTakesTaps(item.get() == only);
}

void FirstLevelTutorial::SetGuiding(bool isGuiding) {
  Object().SetActive(isGuiding);
  _backButton->SetActive(!isGuiding);
  _hintButton->SetActive(!isGuiding);
}

}  // namespace lookwell
