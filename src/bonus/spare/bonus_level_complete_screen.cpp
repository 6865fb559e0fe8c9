/*
 * Shows a month's result on the full or the partial face and passes the player's choices on.
 * Clicks travel from a button to its face's event, from there to the screen, and then to a
 * process-wide event or straight to the main screen. A replay sends the month of the result on
 * show, which the two month flows receive through MonthChoice::Connect.
 */
#include "bonus/spare/bonus_level_complete_screen.h"

#include "daily/calendar/main_screen.h"
#include "daily/daily_challenge_manager.h"
#include "daily/popups/confirm_ad_popup.h"
#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"

namespace lookwell {
namespace {

// Kept in the process state, not in a screen, so that the flows can subscribe at start without
// having a screen at hand.
struct CompleteScreenEvents {
  Event<> continueOnClick;
  Event<BonusLevelData> replySelected;
  Event<int> shareClicked;
};

}  // namespace

void BonusLevelCompleteView::Show(const BonusLevelCompleteScreenOpenIntent& result) {
  Object().SetActive(true);
  textProgression->SetText(GetFoundLabel(result));
}

void BonusLevelCompleteView::OnCreate() {
  buttonContinue->Clicked.Subscribe(*this, [this] { OnButtonContinueOnClick.Raise(); });
  buttonShare->Clicked.Subscribe(*this, [this] { OnShareButtonOnClick.Raise(); });
  buttonTryAgain->Clicked.Subscribe(*this, [this] { OnTryAgainOnClick.Raise(); });
}

Event<>& BonusLevelCompleteScreen::ContinueOnClick() {
  return ProcessState<CompleteScreenEvents>().continueOnClick;
}

Event<BonusLevelData>& BonusLevelCompleteScreen::ReplySelected() {
  return ProcessState<CompleteScreenEvents>().replySelected;
}

Event<int>& BonusLevelCompleteScreen::ShareClicked() {
  return ProcessState<CompleteScreenEvents>().shareClicked;
}

void BonusLevelCompleteScreen::OnCreate() {
  ScreenView::OnCreate();
  buttonHome->Clicked.Subscribe(*this, ButtonHomeOnClick);
  _confirmPopup->HomeClicked.Subscribe(*this, ButtonHomeOnClick);
  _confirmPopup->AcceptClicked.Subscribe(*this, [this] { RewardedVideoAccepted(); });
  // Both faces get the same handlers, so the choices work alike whichever one is shown.
  for (const auto& view : {fullCompleteView, partCompleteView}) {
    view->OnShareButtonOnClick.Subscribe(*this, [this] { ShareButtonOnClick(); });
    view->OnButtonContinueOnClick.Subscribe(*this, ButtonContinueOnClick);
    view->OnTryAgainOnClick.Subscribe(*this, [this] { TryAgainOnClick(); });
  }
}

void BonusLevelCompleteScreen::OnOpen() {
  ScreenView::OnOpen();
  // Only an exact match counts as full: 9 found of 10 opens the partial face. The other face is
  // hidden each time, as the last result may have used it.
  const bool isFull = Data.Found == Data.Total;
  (isFull ? fullCompleteView : partCompleteView)->Show(Data);
  (isFull ? partCompleteView : fullCompleteView)->Hide();
}

void BonusLevelCompleteScreen::OnClose() {
  fullCompleteView->Hide();
  partCompleteView->Hide();
  ScreenView::OnClose();
}

void BonusLevelCompleteScreen::ButtonHomeOnClick() { MainScreen::ButtonHomeOnClick(); }

void BonusLevelCompleteScreen::RewardedVideoAccepted() {
  // The popup is hidden and its need cleared first, then the replay goes the same way as a click
  // on try again.
  _confirmPopup->Hide();
  DailyChallengeManager::Data().SetNeedShowAdPopup(false);
  TryAgainOnClick();
}

}  // namespace lookwell
