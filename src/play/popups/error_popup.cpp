/*
 * Tells the player why a level failed to load and passes the answer on through events kept in
 * process state. OnStart picks the message and wires both buttons before it raises Showed. Either
 * button destroys the popup's object, so one instance serves one answer.
 */
#include "play/popups/error_popup.h"

#include "ads/um_ads_controller.h"
#include "data/save/data_controller.h"
#include "data/save/storage_utils.h"
#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "foundation/delay_call.h"
#include "localization/texts.h"
#include "ui/audio/on_click.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

// By then the next scene stands behind the curtain.
constexpr int kFramesBeforeCurtainLifts = 2;

struct ErrorEvents {
  Event<> showed;
  Event<> onRetryClicked;
  Event<> onHomeClicked;
};

}  // namespace

Event<>& ErrorPopup::Showed() { return ProcessState<ErrorEvents>().showed; }

Event<>& ErrorPopup::OnRetryClicked() { return ProcessState<ErrorEvents>().onRetryClicked; }

Event<>& ErrorPopup::OnHomeClicked() { return ProcessState<ErrorEvents>().onHomeClicked; }

bool ErrorPopup::IsStorageFull() { return StorageUtils::IsStorageFull(); }

void ErrorPopup::OnStart() {
  message->SetText(IsStorageFull() ? Texts::Error_OutOfMemory() : Texts::Error_LevelLoadingError());
  OnClickWithSound(*TryAgain, *this, [this] { Retry(); });
  OnClickWithSound(*Home, *this, [this] { GoHome(); });
  Showed().Raise();
}

void ErrorPopup::Retry() {
  // The level loader's download callback stops early while this flag is set, so it is cleared
  // before the event that starts the next try.
  DataController::Instance()->isShowedErrorPopUp = false;
  Object().Destroy();
  OnRetryClicked().Raise();
}

void ErrorPopup::GoHome() {
  UMAdsController::instance()->HideBanner();
  OnHomeClicked().Raise();
  Object().Destroy();
  // The call captures nothing of the popup, so it can still run once the popup is gone.
  DelayCall::SkipFrames(kFramesBeforeCurtainLifts, [] { TransitionScreen::DoHide(); });
}

}  // namespace lookwell
