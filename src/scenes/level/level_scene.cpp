/*
 * Builds what the level scenes share around the play screen: sounds, the banner's band, the
 * more-games page and the popups. BuildLevelSurroundings comes first and puts its objects at the
 * bottom of the root, while BuildLevelPopups comes after the screens so that its layer covers
 * them. The popups of that layer are built once and listed in the popup manager, whereas the error
 * popup is a template that a loading screen keeps as a function.
 */
#include "scenes/level/level_scene.h"

#include "engine/widgets/push_button.h"
#include "localization/keys.h"
#include "play/play_controller.h"
#include "play/popups/error_popup.h"
#include "play/popups/last_level_popup.h"
#include "play/popups/miss_click_popup.h"
#include "play/popups/pause_popup.h"
#include "play/popups/sounds_panel.h"
#include "play/screens/level_screen_manager.h"
#include "scenes/common/last_level_popup.h"
#include "scenes/common/more_games.h"
#include "scenes/common/sounds.h"
#include "scenes/common/sounds_panel.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"
#include "ui/popups/popup_manager.h"
#include "ui/red_dots/red_dot.h"
#include "ui/red_dots/red_dot_notification_manager.h"

namespace lookwell {
namespace {

PausePopup& BuildPausePopup(GameObject& parent) {
  const auto frame = kit::PopupFrame(parent, "PausePopup", {.titleKey = Keys::label_pause});
  auto& popup = frame.root.Add<PausePopup>();
  // The manager's list holds bare popups, so each carries the id that tells it from the others.
  popup.popupId = PopupManager::ActualPopup::PausePopup;
  popup.soundsPanel = BuildSoundsPanel(frame.content);
  popup.buttonContinue = kit::WideButton(frame, "buttonContinue",
                                         {.icon = "glyph_play", .key = Keys::button_continue});
  popup.buttonHome = kit::WideHomeButton(frame, "buttonHome");
  return popup;
}

MissClickPopup& BuildMissClickPopup(GameObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "MissClickPopup", {.titleKey = Keys::misclick_popup_hint_title});
  kit::PopupIcon(frame, "thinking");
  kit::Paragraph(frame, "message", Keys::misclick_popup_hint_subtitle, 2);

  auto& popup = frame.root.Add<MissClickPopup>();
  popup.popupId = PopupManager::ActualPopup::MissClickPopup;
  popup.buttonUseHint = kit::WideButton(
      frame, "buttonUseHint",
      {.tone = theme::kYellow, .icon = "bulb", .key = Keys::misclick_popup_hint_button});
  // The badge is a child of the button, so it moves and hides with it, yet the popup has its own
  // handle to show or hide it alone.
  popup.adImage = kit::CornerBadge(popup.buttonUseHint->Object(), "adImage", 88).Object();
  kit::Icon(*popup.adImage, "icon", "glyph_video", kit::Fill(Insets::All(18)));
  popup.buttonClose = kit::CloseButton(frame, "buttonClose");
  return popup;
}

}  // namespace

void BuildLevelSurroundings(LevelScreenManager& manager) {
  GameObject& root = manager.Object();
  BuildSoundEffects(root);
  // Added before any screen, the band lies beneath them all; a screen that fills the root covers
  // it, and one that stays above the banner leaves it in view.
  kit::Shape(root, "bannerBand", theme::kBannerBand, 0, kit::Bottom(theme::kBannerHeight));

  SetUpMoreGames(manager.CrossPromoManager, root);
  // Never seen here, but the page keeps the state of the menu's dot through it.
  auto& dot = root.AddChild("crossPromoDot").Add<RedDot>();
  dot.id = DotsID::Id::CrossPromo;
  root.Add<RedDotNotificationManager>().dots = {dot};
}

ErrorPopup& BuildErrorPopup(GameObject& parent) {
  const auto frame = kit::PopupFrame(parent, "ErrorPopup", {.titleKey = Keys::error_ErrorLabel});
  // As a template, this popup is built when it is wanted, so it has to be active from the start.
  // The popups in the manager's layer get no such call here.
  frame.root.SetActive(true);
  kit::PopupIcon(frame, "warning");
  auto& popup = frame.root.Add<ErrorPopup>();
  // The text starts empty, and the popup has the label to put its message in.
  popup.message = kit::Label(frame.content, "message", "", theme::kBodySize, theme::kInk,
                             kit::Sized({kit::kPopupContentWidth, 190}));
  popup.TryAgain =
      kit::WideButton(frame, "TryAgain", {.icon = "glyph_replay", .key = Keys::button_tryAgain});
  popup.Home = kit::WideHomeButton(frame, "Home");
  return popup;
}

PopupManager& BuildLevelPopups(GameObject& root, PlayController& controller) {
  GameObject& layer = kit::Group(root, "popupManager");
  auto& popups = layer.Add<PopupManager>();
  // A braced list is evaluated from left to right, so this is also the order in which the popups
  // become children of the layer: the last-level popup lies over the pause popup, and that over
  // the miss-click one.
  popups.basePopups = {BuildMissClickPopup(layer), BuildPausePopup(layer),
                       BuildLastLevelPopup(layer)};
  controller.popupManager = popups;
  return popups;
}

}  // namespace lookwell
