/*
 * Assembles the ZoomIt level: a play screen without a timer, a hint in the band kept for the
 * banner, and a win screen. The manager comes first, since the game screen is added under it, and
 * the controller made with that screen is what the level popups need. Texts that depend on the
 * chosen picture are set when the controller reports that it is ready, not while the scene is
 * built.
 */
#include "scenes/bonus/zoom_it_scene.h"

#include "bonus/results/bonus_result_popups.h"
#include "bonus/zoom_it/zoom_it_level_loading_screen.h"
#include "bonus/zoom_it/zoom_it_level_manager.h"
#include "bonus/zoom_it/zoom_it_level_screen.h"
#include "daily/calendar/calendar_view.h"
#include "localization/texts.h"
#include "scenes/bonus/bonus_results.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/theme.h"
#include "scenes/level/hint_button.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/play_screen.h"

namespace lookwell {
namespace {

// The level asks for no banner, though one may be up from the scene before.
void FillBannerBand(GameObject& screen) {
  // As high as the banner, so a banner that is still up covers this note and nothing else of the
  // layout.
  GameObject& band =
      kit::Shape(screen, "note", theme::kSand, 0, kit::Bottom(theme::kBannerHeight)).Object();
  kit::KeyLabel(band, "text", Keys::texts_bonusHint1, theme::kSmallSize + 2, theme::kInk,
                kit::Fill({60, 16, 60, 16}));
}

// The calendar opens a finished picture as it was left, with nothing on its list.
void ExplainEmptyList(GameObject& bottomBar) {
  Text& note = kit::Label(bottomBar, "allFound", "", theme::kBodySize + 4, theme::kInk,
                          kit::Fill({.left = theme::kMargin, .right = kHintButtonRoom}));
  // The counts are read once the controller is ready. With 12 of 12 found the note says so; with
  // 11 of 12 it stays empty.
  ZoomItLevelGameController::Inited().Subscribe(note, [&note](PlayController& play) {
    if (play.FoundAmount() == play.ItemsToFind())
      note.SetText(Texts::Texts_bonus_allFound(play.FoundAmount()));
  });
}

ZoomItLevelGameController& BuildGameScreen(ZoomItScreenManager& manager) {
  auto& screen = AddScreen<ZoomItLevelScreen>(manager.Object(), "GameScreen");
  auto& controller = screen.Object().Add<ZoomItLevelGameController>();
  FillBannerBand(screen.Object());
  // The zoom limit and the spotlight are set here for this mode, and without a timer the level
  // cannot be lost to time.
  const PlayLook look{.progressBar = kit::Make<ZoomItProgressBarView>,
                      .hasTimer = false,
                      .zoomMax = 3,
                      .spotlightScale = 6};
  const PlayScreenParts parts = BuildPlayScreen(screen.Object(), screen, controller, look);
  ExplainEmptyList(parts.bottomBar);
  // The month is read when play is ready, so it is that of the level selected by then. The capture
  // refers to the caption itself and not to the local parts, which are gone when this runs.
  ZoomItLevelGameController::Inited().Subscribe(
      parts.caption, [&caption = parts.caption](PlayController&) {
        caption.SetText(CalendarView::GetMonthName(ZoomItLevelManager::SelectedBonusLevel().Month));
      });

  // It names the last daily level, which matters to analytics and not to the player.
  controller.dayText = parts.topBar.AddChild("dayText").Add<Text>();
  // Switched off but kept, since the controller still holds it.
  controller.dayText->Object().SetActive(false);
  manager.GameScreen = screen;
  return controller;
}

}  // namespace

void BuildZoomItScene(GameObject& root) {
  auto& manager = BeginLevelScene<ZoomItScreenManager, ZoomItLevelLoadingScreen>(root);
  ZoomItLevelGameController& controller = BuildGameScreen(manager);
  manager.BonusWinPopupScreen = BuildBonusWinScreen(root);
  BuildLevelPopups(root, controller);
}

}  // namespace lookwell
