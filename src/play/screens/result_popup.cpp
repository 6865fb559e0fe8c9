/*
 * Fills, fades and wires up a level's result popup, skipping the buttons and labels that it lacks.
 * On creation each button present is bound to a virtual handler, which by default raises the
 * matching event.
 */
#include "play/screens/result_popup.h"

#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "localization/texts.h"
#include "ui/audio/on_click.h"

namespace lookwell {
namespace {

constexpr float kAppearSeconds = 0.6f;
constexpr float kHideSeconds = 0.2f;

}  // namespace

void ResultPopup::SetParams(int /*level*/, int found, int from) {
  if (labelFound) labelFound->SetText(Texts::Game_result_objectsFound(found, from));
  if (textMoreGames) textMoreGames->SetText(Texts::Crosspromo_label_moreGames() + " >");
}

void ResultPopup::AppearAnimation(Action complete) {
  SetFadedItemsAlpha(0);
  PlayWithoutInput(Fade(0, 1, kAppearSeconds), std::move(complete));
}

void ResultPopup::HideAnimation() {
  // Deactivating waits for the end of the fade, or the popup would vanish at once.
  PlayWithoutInput(Fade(1, 0, kHideSeconds), [this] { Object().SetActive(false); });
}

void ResultPopup::OnCreate() {
  const auto bind = [this](const Handle<PushButton>& button, void (ResultPopup::*handler)()) {
    // The call through the member pointer is still virtual, so a derived popup's override runs.
    if (button) OnClickWithSound(*button, *this, [this, handler] { (this->*handler)(); });
  };
  bind(homeButton, &ResultPopup::HomeButtonOnClick);
  bind(replayButton, &ResultPopup::ReplyButtonOnClick);
  bind(nextButton, &ResultPopup::NextButtonOnClick);
  bind(moreButton, &ResultPopup::MoreButtonOnClick);
  bind(getSecondsButton, &ResultPopup::GetSecondsOnClick);
}

}  // namespace lookwell
