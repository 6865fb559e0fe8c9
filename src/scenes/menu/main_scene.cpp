/*
 * Assembles the menu scene under one root and connects its buttons to the components that answer
 * them. UiSettingsCon is the hub: it receives the buttons, the popup manager and the popups, and
 * several click handlers call straight into it. Later children of the root cover earlier ones, so
 * the order in BuildMainScene is also the stacking order, from the backdrop up to the launch
 * cover.
 */
#include "scenes/menu/main_scene.h"

#include "localization/keys.h"
#include "play/popups/last_level_popup.h"
#include "scenes/common/last_level_popup.h"
#include "scenes/common/more_games.h"
#include "scenes/common/sounds.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/menu/consent_screens.h"
#include "scenes/menu/launch_cover.h"
#include "scenes/menu/logo.h"
#include "scenes/menu/menu_popups.h"
#include "shell/menu/button_play.h"
#include "shell/menu/button_settings.h"
#include "shell/menu/button_storage.h"
#include "shell/menu/ui_settings_con.h"
#include "ui/audio/on_click.h"
#include "ui/red_dots/red_dot_notification_manager.h"

namespace lookwell {
namespace {

constexpr float kColumnWidth = 780;
constexpr float kColumnGap = 44;
// Two tiles and the gap between them are exactly as wide as the column.
constexpr Vec2 kTileSize{(kColumnWidth - theme::kGap) / 2, 230};
constexpr float kBadgeDiameter = 56;

void BuildPlayButton(GameObject& parent) {
  // The look is left empty because this button has two lines of its own, the word above and the
  // level number below.
  const auto parts = kit::MakeButton(parent, "ButtonPlay", {}, kit::Sized({kColumnWidth, 240}));
  kit::KeyLabel(parts.face, "label", Keys::texts_play, 100, theme::kWhite, kit::Top(136, 14, 40));
  auto& play = parts.button.Object().Add<ButtonPlay>();
  play.textLevelNumber = kit::Label(parts.face, "textLevelNumber", "", theme::kBodySize + 4,
                                    theme::kWhite, kit::Bottom(68, 18, 40));
  // The component that owns the subscription is also the one the handler captures, and it sits on
  // the button itself.
  parts.button.Clicked.Subscribe(play, [&play] { play.LoadScene(); });
}

void BuildDailyButton(UiSettingsCon& menu, GameObject& parent) {
  const auto parts = kit::MakeButton(
      parent, "DailyLevelBtn",
      {.tone = theme::kYellow, .icon = "calendar", .key = Keys::texts_dailychallenge},
      kit::Sized({kColumnWidth, 176}));
  menu.DailyLevelBtn = parts.button.Object();
  menu.CurrentDailyIndicator =
      kit::CornerBadge(parts.face, "CurrentDailyIndicator", kBadgeDiameter).Object();
  // Owned by the menu, not the button, since the handler calls the menu.
  OnClickWithSound(parts.button, menu, [&menu] { menu.OpenDailyChallenge(); });
}

// A button with its icon above its label.
kit::ButtonParts BuildTile(GameObject& parent, std::string name, theme::Tone tone,
                           std::string_view icon, std::string key) {
  const auto parts =
      kit::MakeButton(parent, std::move(name), {.tone = tone}, kit::Sized(kTileSize));
  kit::Icon(parts.face, "icon", icon, kit::At(Anchor::kTop, {0, -76}, {108, 108}));
  kit::KeyLabel(parts.face, "label", std::move(key), 42, tone.ink, kit::Bottom(72, 14, 22));
  return parts;
}

void BuildStorageButton(GameObject& parent) {
  PushButton& button =
      BuildTile(parent, "ButtonStorage", theme::kPurple, "gift", Keys::texts_bonuslevels).button;
  // Unlike the daily button, this one carries its own component, so the menu needs no reference to
  // it.
  auto& storage = button.Object().Add<ButtonStorage>();
  OnClickWithSound(button, storage, [&storage] { storage.OpenBonusLevelsStorage(); });
}

void BuildMoreGamesButton(UiSettingsCon& menu, GameObject& parent) {
  const auto parts = BuildTile(parent, "buttonMoreGames", theme::kBlue, "gamepad",
                               Keys::crosspromo_label_moreGames);
  menu.buttonMoreGames = parts;
  // The badge and the dot component share one object; the id ties the dot to cross promotion.
  auto& dot = kit::CornerBadge(parts.face, "redDot", kBadgeDiameter).Object().Add<RedDot>();
  dot.id = DotsID::Id::CrossPromo;
  // The manager goes on the menu's object and is given its whole list here, so a further dot has
  // to be added to this list as well.
  menu.Object().Add<RedDotNotificationManager>().dots = {dot};
}

void BuildSettingsButton(UiSettingsCon& menu, GameObject& parent) {
  const auto parts =
      kit::MakeButton(parent, "ButtonSettings", {.tone = theme::kPlain, .icon = "glyph_gear"},
                      kit::At(Anchor::kTopRight, {-124, -104}, {128, 136}));
  // Sits on the button's object, and its caption hangs below the button's face: centred 30 under
  // the bottom edge.
  auto& settings = parts.button.Object().Add<ButtonSettings>();
  settings.textSettings = kit::Label(settings.Object(), "textSettings", "", 30, theme::kWhite,
                                     kit::At(Anchor::kBottom, {0, -30}, {228, 44}));
  kit::Shadowed(*settings.textSettings);
  // The popup makes the sound.
  parts.button.Clicked.Subscribe(menu, [&menu] { menu.ShowPanel(); });
}

void BuildMenu(UiSettingsCon& menu, GameObject& area) {
  // The logo, play button, daily button and tiles take 680 + 240 + 176 + 230, and three gaps of 44
  // bring that to 1458. With the margins of 110 and 40 the area needs a height of 1608 to hold
  // them all.
  GameObject& column =
      kit::Column(area, "column", kColumnGap, kit::Fill({.top = 110, .bottom = 40}));
  BuildLogo(column, kit::Sized(kLogoSize));
  BuildPlayButton(column);
  BuildDailyButton(menu, column);
  GameObject& tiles =
      kit::Row(column, "tiles", theme::kGap, kit::Sized({kColumnWidth, kTileSize.y}));
  BuildStorageButton(tiles);
  BuildMoreGamesButton(menu, tiles);
  // Goes to the area rather than the column, so it keeps to the corner and takes no part in the
  // column's layout.
  BuildSettingsButton(menu, area);
}

}  // namespace

void BuildMainScene(GameObject& root) {
  BuildSoundEffects(root);
  BuildMusic(root);
  // The shade keeps the small caption at the top readable.
  kit::Gradient(kit::Backdrop(root), "shade", theme::kNavy.WithAlpha(0.7f),
                theme::kNavy.WithAlpha(0), kit::Top(620));
  // The controller has an object of its own beside the visible menu, which hangs from the root
  // separately.
  auto& menu = root.AddChild("UiSettingsCon").Add<UiSettingsCon>();
  BuildMenu(menu, kit::AboveBanner(root, "menu"));
  menu.VesionNumberLaunchScreen =
      kit::Label(root, "VesionNumberLaunchScreen", "", 28, theme::kWhite, kit::Bottom(76, 36));
  BuildConsentScreens(root);

  // Made after the consent screens, so popups lie above them.
  GameObject& popups = kit::Group(root, "popupManager");
  menu.popupManager = popups.Add<PopupManager>();
  // Has to come before the list below, which holds the same popup again.
  menu.DialogLastLevel = BuildLastLevelPopup(popups);
  // Items in braces are evaluated from left to right, so the settings are built before the exit
  // question, and the exit question lies over both other popups.
  menu.popupManager->basePopups = {BuildSettingsPopup(popups), BuildExitPopup(popups),
                                   menu.DialogLastLevel};

  // Must be set before the next line, which dereferences it.
  menu.ParentCanvas = kit::Group(root, "ParentCanvas");
  SetUpMoreGames(menu.crossPromoManager, *menu.ParentCanvas);
  // Stays last so that it covers everything built above; anything added to the root after it would
  // show through at launch.
  BuildLaunchCover(root);
}

}  // namespace lookwell
