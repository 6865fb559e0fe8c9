/*
 * Assembles the scene in which a day's level is played, mostly from the builders of the ordinary
 * level scene. This code supplies the daily types: a controller, the views that a PlayLook names,
 * and the screens for winning, losing and finishing a month. BuildDayScene creates the manager
 * first, then the game screen whose controller the level popups need, and stores each result
 * screen in the manager.
 */
#include "scenes/daily/day_scene.h"

#include "daily/level/daily_level_game_screen.h"
#include "daily/level/daily_level_loading_screen.h"
#include "daily/level/daily_loose_popup.h"
#include "daily/level/daily_month_complete_screen.h"
#include "daily/level/daily_views.h"
#include "daily/level/daily_win_popup.h"
#include "data/daily/config.h"
#include "data/save/data_controller.h"
#include "localization/texts.h"
#include "scenes/daily/calendar_popups.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/play_screen.h"
#include "scenes/level/result_popups.h"
#include "scenes/level/status_views.h"

namespace lookwell {
namespace {

// Shares the caption's line between the date, behind a calendar icon, and the stage.
void BuildStageCaption(Text& caption) {
  // The caption itself becomes the line: icon and stage are its children and move with it. The
  // shift of 24 to the right makes room for the icon, which is centred at -32 and so spans -58 to
  // -6, just left of the date.
  GameObject& line = caption.Object();
  caption.SetAlignment(Anchor::kLeft);
  line.Rect().SetAnchoredPosition(line.Rect().AnchoredPosition() + Vec2(24, 0));
  kit::Icon(line, "calendar", "calendar", kit::At(Anchor::kLeft, {-32, 2}, Vec2(52)));

  Text& stage = kit::Label(line, "stage", "", caption.FontSize(), theme::kWhite,
                           kit::Fill({.left = 130, .right = 40}));
  stage.SetAlignment(Anchor::kRight);
  stage.SetWraps(false);
  // The stage stays blank until a controller reports that it is ready, as the saved level data is
  // read at that moment and not while building. The number counts finished stages: after two of
  // three it reads 2/3.
  DailyGameController::Inited().Subscribe(stage, [&stage](PlayController&) {
    const int number = DataController::Instance()->LevelData.InfoModel.CompletedStages;
    stage.SetText(fmt::format("{} {}/{}", Texts::Texts_stage(), number, Config::LevelStages()));
  });
}

// Screen and controller sit on the same object. The controller's dayText must be set before
// BuildStageCaption, which works on the caption that BuildPlayScreen made.
DailyGameController& BuildGameScreen(DailyLevelScreenManager& manager) {
  auto& screen = AddScreen<DailyLevelGameScreen>(manager.Object(), "GameScreen");
  auto& controller = screen.Object().Add<DailyGameController>();
  // Passes functions that make the daily views, so that the shared play screen creates these types
  // in its own layout.
  const PlayLook look{.levelView = kit::Make<DailyLevelView>,
                      .progressBar = kit::Make<DailyProgressBarView>,
                      .caption = kit::Make<DailyTextLevelNumber>,
                      .hintBadge = kit::Make<DailyAbBlinkIndicator>};
  controller.dayText = BuildPlayScreen(screen.Object(), screen, controller, look).caption;
  BuildStageCaption(*controller.dayText);
  manager.GameScreen = screen;
  return controller;
}

DailyWinPopupScreen& BuildWinScreen(GameObject& root) {
  auto& screen = AddScreen<DailyWinPopupScreen>(root, "DailyWinPopupScreen");
  auto& popup = screen.Object().Add<DailyWinPopup>();
  // BuildResultPopup calls this with its column, which lets the bar take its place among the other
  // rows. The popup's handle to the bar is set by that call, so without addRows it would stay
  // empty.
  const auto addBar = [&popup](GameObject& column) {
    popup._dailyProgressBarView = BuildResultBar(column, kit::Make<DailyProgressBarView>);
  };
  BuildResultPopup(popup, {.titleKey = Keys::texts_stageComplete,
                           .hasBanner = true,
                           .addRows = addBar,
                           .hasNext = true,
                           .hasGetSeconds = true});
  screen.popup = popup;
  return screen;
}

// Unlike the winning popup, this one asks for no banner, extra rows or next button, and shows an
// hourglass.
DailyLoosePopupScreen& BuildLooseScreen(GameObject& root) {
  auto& screen = AddScreen<DailyLoosePopupScreen>(root, "DailyLoosePopupScreen");
  screen.popup = screen.Object().Add<DailyLoosePopup>();
  BuildResultPopup(
      *screen.popup,
      {.titleKey = Keys::loosePopup_header, .icon = "hourglass", .hasGetSeconds = true});
  return screen;
}

DailyMonthCompleteScreen& BuildMonthScreen(GameObject& root) {
  // The same frame as in the calendar, but with names that match this component's fields.
  const auto parts =
      BuildMonthCompleteFrame(root, "DailyMonthCompleteScreen", "playBtn", "homeBtn");
  auto& screen = parts.root.Add<DailyMonthCompleteScreen>();
  screen.playBtn = parts.play;
  screen.homeBtn = parts.home;
  return screen;
}

}  // namespace

void BuildDayScene(GameObject& root) {
  // Has to come first: it makes the manager, which the game screen is built below and the other
  // screens are stored in.
  auto& manager = BeginLevelScene<DailyLevelScreenManager, DailyLevelLoadingScreen>(root);
  DailyGameController& controller = BuildGameScreen(manager);
  manager.DailyLoosePopupScreen = BuildLooseScreen(root);
  manager.DailyWinPopupScreen = BuildWinScreen(root);
  manager.DailyMonthCompleteScreen = BuildMonthScreen(root);
  // Comes last, since it needs the controller, and so adds its popups after the result screens.
  BuildLevelPopups(root, controller);
}

}  // namespace lookwell
