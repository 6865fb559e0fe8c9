/*
 * Builds the object tree of a normal level: the play screen, the win and loose screens and the
 * popups. Helpers make one screen or popup at a time, fill in the references that its component
 * needs and return what the next step uses; BuildNormalLevelScene joins the results through the
 * NormalLevelScreenManager and the PopupManager. The play screen has to come before the popups,
 * because BuildLevelPopups takes its controller.
 */
#include "scenes/normal/normal_level_scene.h"

#include "localization/keys.h"
#include "localization/texts.h"
#include "play/normal/first_level_tutorial.h"
#include "play/normal/game_controller.h"
#include "play/normal/loose_popup.h"
#include "play/normal/normal_level_game_screen.h"
#include "play/normal/normal_level_loading_screen.h"
#include "play/normal/normal_level_manager.h"
#include "play/normal/normal_level_screen_manager.h"
#include "play/normal/win_popup.h"
#include "play/play_controller.h"
#include "play/popups/cross_daily_promo_popup.h"
#include "play/popups/last_level_popup.h"
#include "play/views/armature.h"
#include "play/views/text_level_number.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/maker.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/play_screen.h"
#include "scenes/level/result_popups.h"
#include "scenes/normal/tutorial.h"
#include "ui/popups/popup_manager.h"

namespace lookwell {
namespace {

GameController& BuildGameScreen(NormalLevelScreenManager& manager) {
  auto& screen = AddScreen<NormalLevelGameScreen>(manager.Object(), "GameScreen");
  auto& controller = screen.Object().Add<GameController>();
  const PlayScreenParts parts = BuildPlayScreen(screen.Object(), screen, controller,
                                                {.caption = kit::Make<NormalTextLevelNumber>});
  // The tutorial is placed by the top bar and the hint button in parts, so the play screen must be
  // complete by now.
  controller._firstLevelTutorial = BuildTutorial(parts, screen);
  // The level number is read when the event fires, not while the scene is built, so the caption
  // shows what CurrentLevel returns at that moment. The subscription is tied to the caption, the
  // one object that the handler touches.
  GameController::Inited().Subscribe(parts.caption, [&caption = parts.caption](PlayController&) {
    caption.SetText(Texts::Game_level(NormalLevelManager::CurrentLevel()));
  });
  manager.GameScreen = screen;
  return controller;
}

WinPopupScreen& BuildWinScreen(GameObject& root) {
  auto& screen = AddScreen<WinPopupScreen>(root, "WinPopupScreen");
  screen.popup = screen.Object().Add<WinPopup>();
  const ResultLook look{.titleKey = Keys::winPopup_header,
                        .hasBanner = true,
                        .hasFoundLabel = false,
                        .hasNext = true};
  screen.popup->bannerArmature = BuildResultPopup(*screen.popup, look).banner;
  return screen;
}

LoosePopupScreen& BuildLooseScreen(GameObject& root) {
  auto& screen = AddScreen<LoosePopupScreen>(root, "LoosePopupScreen");
  auto& popup = screen.Object().Add<LoosePopup>();
  // Handed over as addRows, so labelNotEnough is set only when BuildResultPopup calls this with
  // its column. It holds the popup by reference and must not outlive it.
  const auto addAdvice = [&popup](GameObject& column) {
    popup.labelNotEnough =
        kit::KeyLabel(column, "labelNotEnough", Keys::loosePopup_lbl, theme::kSmallSize + 4,
                      theme::kSoftInk, kit::Sized({kit::kPopupContentWidth, 106}));
  };
  const ResultLook look{.titleKey = Keys::loosePopup_header,
                        .icon = "hourglass",
                        .addRows = addAdvice,
                        .hasGetSeconds = true};
  // The label of the button that hasGetSeconds asks for goes into labelbtncontinue.
  popup.labelbtncontinue = BuildResultPopup(popup, look).getSecondsLabel;
  screen.popup = popup;
  return screen;
}

CrossDailyPromoPopup& BuildDailyPromoPopup(GameObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "CrossDailyPromoPopup", {.titleKey = Keys::texts_dailychallenge});
  kit::Icon(frame.content, "picture", "calendar", kit::Sized(Vec2(260)));
  kit::Paragraph(frame, "message", Keys::texts_dailyChallengeHello, 2);
  kit::Paragraph(frame, "reward", Keys::texts_completealllevelsandgetabonus, 3);

  auto& popup = frame.root.Add<CrossDailyPromoPopup>();
  // The id has another name than the class, so a search for this popup's uses has to look for
  // BonusLevelPromoPopup too.
  popup.popupId = PopupManager::ActualPopup::BonusLevelPromoPopup;
  popup.continueBtn =
      kit::WideButton(frame, "continueBtn", {.tone = theme::kYellow, .key = Keys::texts_trynow});
  popup.tryLaterBtn =
      kit::WideButton(frame, "tryLaterBtn", {.tone = theme::kBlue, .key = Keys::texts_trylater});
  return popup;
}

}  // namespace

void BuildNormalLevelScene(GameObject& root) {
  auto& manager = BeginLevelScene<NormalLevelScreenManager, NormalLevelLoadingScreen>(root);
  GameController& controller = BuildGameScreen(manager);
  // The result screens hang directly under the root, while the game screen hangs under the
  // manager's object.
  manager.LoosePopupScreen = BuildLooseScreen(root);
  manager.WinPopupScreen = BuildWinScreen(root);

  PopupManager& popups = BuildLevelPopups(root, controller);
  popups.basePopups.emplace_back(BuildDailyPromoPopup(popups.Object()));
  // Despite the field's name this is the LastLevelPopup that already sits below the popup manager,
  // so the lookup must follow BuildLevelPopups.
  manager.LastLevelPopupPrefab = popups.Object().GetInChildren<LastLevelPopup>();
}

}  // namespace lookwell
