#include "scenes/bonus/bonus_results.h"

#include "bonus/results/bonus_result_popups.h"
#include "engine/widgets/animator.h"
#include "localization/texts.h"
#include "play/normal/win_popup.h"
#include "play/views/armature.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/result_popups.h"

namespace lookwell {
namespace {

// Plays the win banner's animation as its popup opens.
class BannerStarter : public Component {
  void OnStart() override { Object().Get<Armature>()->Play(WinPopup::kBannerAnimation); }
};

// Says where it leads, which is not to another level.
void AddNextButton(BonusResultPopup& popup, GameObject& column) {
  popup.nextButton = kit::MakeButton(column, "nextButton",
                                     {.tone = theme::kPurple, .icon = "gift", .key = Keys::texts_bonuslevels},
                                     kit::Sized(kit::kPopupButtonSize));
}

}  // namespace

BonusWinPopupScreen& BuildBonusWinScreen(GameObject& root) {
  auto& screen = AddScreen<BonusWinPopupScreen>(root, "BonusWinPopupScreen");
  auto& popup = screen.Object().Add<BonusWinPopup>();
  const ResultLook look{.titleKey = Keys::texts_bonus_brilliant,
                        .hasBanner = true,
                        .icon = "trophy",
                        .hasLevelLabel = false,
                        .addRows = [&popup](GameObject& column) { AddNextButton(popup, column); }};
  BuildResultPopup(popup, look).banner->Object().Add<BannerStarter>();
  screen.popup = popup;
  return screen;
}

BonusLoosePopupScreen& BuildBonusLooseScreen(GameObject& root) {
  auto& screen = AddScreen<BonusLoosePopupScreen>(root, "BonusLoosePopupScreen");
  auto& popup = screen.Object().Add<BonusLoosePopup>();
  const ResultLook look{.titleKey = Keys::texts_timeisup,
                        .titleColor = theme::kPurple.lip,
                        .icon = "hourglass",
                        .hasLevelLabel = false,
                        .hasGetSeconds = true};
  BuildResultPopup(popup, look);
  GameObject& seconds = popup.getSecondsButton->Object();
  AddNextButton(popup, *seconds.Parent());
  popup.nextButton->Object().SetSiblingIndex(seconds.SiblingIndex() + 1);
  screen.popup = popup;
  return screen;
}

}  // namespace lookwell
