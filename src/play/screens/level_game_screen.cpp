/*
 * Connects a level screen's buttons to its play controller and keeps the hint badge and the hint
 * offer in step with play. LevelGameScreen wires the controls on creation and opens the level
 * later, so the subscriptions stand before the controller builds and runs anything.
 */
#include "play/screens/level_game_screen.h"

#include "engine/widgets/push_button.h"
#include "play/hints/hint_badge.h"
#include "play/hints/hint_panel.h"
#include "play/hints/premium_hint.h"
#include "play/items/hidden_item_controller.h"
#include "play/play_controller.h"
#include "ui/audio/on_click.h"

namespace lookwell {

void PlayControls::StartPlay(const LevelInfo& level) {
  controller->Init(level);
  controller->RunGame();
}

void PlayControls::ButtonHintOnClick() { controller->UseHint(); }

void PlayControls::WireControls(const Lifetime& screen, Event<>& pauseClick) {
  // The event is captured by reference and must outlive the screen's subscriptions;
  // LevelGameScreen passes one from process state.
  OnClickWithSound(*buttonPause, screen, [&pauseClick] { pauseClick.Raise(); });
  OnClickWithSound(*buttonHint, screen, [this] { ButtonHintOnClick(); });
  if (debugLevelPanelBtn)
    debugLevelPanelBtn->Clicked.Subscribe(screen, [this] { controller->Skip(); });
  if (debugLevelPanel) debugLevelPanel->Destroy();
  if (premiumHint) FollowPlay(screen);
}

void PlayControls::OpenLevel(const LevelInfo& level) {
  if (premiumHint) {
    // Both are quieted before StartPlay, so that whatever a state change sets going there is not
    // stopped again.
    blinkIndicator->StopBlinking();
    premiumHint->StopAppearMoment();
  }
  StartPlay(level);
}

void PlayControls::HideOfferOn(Event<>& extraTimeGranted) {
  // Call this only on a screen that has the offer, since premiumHint also bounds the subscription.
  extraTimeGranted.Subscribe(*premiumHint, [this] { premiumHint->ForceHideAimation(); });
}

void PlayControls::FollowPlay(const Lifetime& screen) {
  PlayEvents& play = controller->Announcements();
  play.ItemFound.Subscribe(screen, [this](HiddenItemController&) {
    blinkIndicator->ResetBlinking();
    premiumHint->ForceHideAimation();
  });
  play.StateChanged.Subscribe(screen, [this](bool isActive) { OnGameStateChanged(isActive); });
  HintPanel::PanelOff().Subscribe(screen, [this] { premiumHint->ResetAppearMoment(); });
  // The list holds pointers so that the events themselves are subscribed to, not copies. These
  // interruptions hide the offer without a reset; its moment is reset when the panel goes off or
  // play becomes active.
  for (Event<>* interruption : {&HintPanel::PanelOn(), &play.TimeOver, &play.AllFound}) {
    interruption->Subscribe(screen, [this] { premiumHint->ForceHideAimatioNoReset(); });
  }
}

void PlayControls::OnGameStateChanged(bool isActive) {
  if (isActive) {
    blinkIndicator->ResetBlinking();
    premiumHint->ResetAppearMoment();
  } else {
    premiumHint->ForceHideAimatioNoReset();
    blinkIndicator->StopBlinking();
  }
}

}  // namespace lookwell
