/*
 * Builds the win and loss screens of a bonus level. Each builder adds a screen under the root,
 * puts its popup on the same object, lets the shared result builder fill the popup according to a
 * look, and links the popup to the screen. The looks differ in title and icon, in the win's banner
 * and in the loss's offer of more seconds.
 */
#include "scenes/bonus/bonus_results.h"

#include "bonus/results/bonus_result_popups.h"
#include "localization/texts.h"
#include "play/normal/win_popup.h"
#include "play/views/armature.h"
#include "scenes/kit/buttons.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/result_popups.h"

namespace lookwell {
namespace {

// Plays the win banner's animation as its popup opens.
class BannerStarter : public Component {
  // Waits for the start instead of playing at build time, and needs the armature on the same
  // object.
  void OnStart() override { Object().Get<Armature>()->Play(WinPopup::kBannerAnimation); }
};

// It says where it leads, which is not to another level.
kit::ButtonLook NextLook() {
  return {.tone = theme::kPurple, .icon = "gift", .key = Keys::texts_bonuslevels};
}

}  // namespace

BonusWinPopupScreen& BuildBonusWinScreen(GameObject& root) {
  auto& screen = AddScreen<BonusWinPopupScreen>(root, "BonusWinPopupScreen");
  auto& popup = screen.Object().Add<BonusWinPopup>();
  const ResultLook look{.titleKey = Keys::texts_bonus_brilliant,
                        .hasBanner = true,
                        .icon = "trophy",
                        .hasLevelLabel = false,
                        .hasNext = true,
                        .next = NextLook()};
  // Relies on hasBanner above: the starter goes onto the banner that this look asks for.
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
                        .hasNext = true,
                        .next = NextLook(),
                        .hasGetSeconds = true};
  BuildResultPopup(popup, look);
  screen.popup = popup;
  return screen;
}

}  // namespace lookwell
