/*
 * Assembles the daily challenge's calendar scene: the main screen with its month sheet, progress
 * row and play button, then the storage screen, the result screens and the welcome popups. All of
 * them hang below one object that carries both the PopupManager and the ScreenManager. The popup
 * manager is made first, since the screens and their back key listeners keep a handle to it. The
 * builders only lay out and wire the parts; texts such as the month's name start empty and are
 * left to the components.
 */
#include "scenes/daily/calendar_scene.h"

#include "daily/calendar/calendar_view.h"
#include "daily/calendar/day_view.h"
#include "daily/calendar/lang_controller.h"
#include "daily/calendar/main_screen.h"
#include "daily/calendar/month_complete_screen.h"
#include "daily/calendar/month_progressbar.h"
#include "daily/calendar/month_view.h"
#include "daily/calendar/result_screen.h"
#include "daily/storage/bonus_level_storage_screen.h"
#include "engine/widgets/slider.h"
#include "localization/keys.h"
#include "scenes/common/sounds.h"
#include "scenes/daily/calendar_pieces.h"
#include "scenes/daily/calendar_popups.h"
#include "scenes/daily/storage_screen.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "shell/menu/native_back_button_listener.h"
#include "ui/popups/popup_manager.h"

namespace lookwell {
namespace {

// Still a finger's size after a tall screen has shrunk the calendar.
constexpr float kCellSide = 144;
// The sizes of the sheet grow from the cell. With the seven days of kWeekdayKeys a week is 7 * 144
// = 1008 wide, and the sheet 1008 + 28 = 1036.
constexpr float kWeekWidth = WeekView::Length() * kCellSide;
constexpr float kSheetPadding = 14;
constexpr float kSheetWidth = kWeekWidth + 2 * kSheetPadding;
constexpr float kMonthBandHeight = 180;
constexpr float kWeekdaysHeight = 76;
constexpr float kGridHeight = MonthView::kWeeks * kCellSide;
constexpr float kSheetRadius = 48;
constexpr float kPrizeSide = 176;
constexpr Vec2 kPlaySize{680, 160};

// Headings and cells are matched by position alone, so the order here must be the one in which the
// month fills its weeks, with Sunday in the first column.
constexpr const char* kWeekdayKeys[] = {
    Keys::texts_sunday,   Keys::texts_monday, Keys::texts_tuesday, Keys::texts_wednesday,
    Keys::texts_thursday, Keys::texts_friday, Keys::texts_saturday};

// Later parts lie over earlier ones: the well, the tile, the selection, the star and last the
// number, which stays readable over all of them. Changing the order of these calls changes what
// covers what.
DayView& BuildDay(GameObject& week) {
  GameObject& cell = kit::Group(week, "day", kit::Sized(Vec2(kCellSide)));
  auto& day = cell.Add<DayView>();
  kit::Shape(cell, "well", theme::kSand.WithAlpha(0.35f), 28, kit::Fill(Insets::All(6)));
  // Lip and face share this group, so that the tile can be shown or hidden as one, with the well
  // left behind it.
  day._tile = kit::Group(cell, "_tile");
  // The lip ends 3 above the cell's bottom and the face 10 above it, so 7 of the lip show below
  // the face as its edge.
  kit::Shape(*day._tile, "lip", theme::kSand, 28, kit::Fill({6, 12, 6, 3}));
  kit::Shape(*day._tile, "face", theme::kWhite, 28, kit::Fill({6, 6, 6, 10}));
  day._imageSelection = kit::Shape(cell, "_imageSelection", theme::kSky, 34);
  // Inset by 10 on all sides, it covers the middle of the selection and leaves a blue ring. Its
  // corners are rounded less, at 25 against 34, to follow the outer ones.
  kit::Shape(day._imageSelection->Object(), "inside", Color::Rgb(222, 240, 255), 25,
             kit::Fill(Insets::All(10)));
  day._imageStar =
      kit::Icon(cell, "_imageStar", "star", kit::At(Anchor::kCenter, {0, 7}, Vec2(128)));
  day._text = kit::Label(cell, "_text", "", 48, theme::kInk);
  day._colorTextNormal = theme::kInk;
  day._colorTextUnavailable = theme::kSoftInk;
  return day;
}

MonthView& BuildGrid(GameObject& sheet) {
  GameObject& heads =
      kit::Row(sheet, "weekdays", 0, kit::Top(kWeekdaysHeight, kMonthBandHeight + 4));
  for (const char* key : kWeekdayKeys) {
    kit::KeyLabel(heads, "weekday", key, theme::kSmallSize, theme::kLink,
                  kit::Sized({kCellSide, kWeekdaysHeight}));
  }

  GameObject& grid = kit::Column(sheet, "_monthView", 0, kit::Bottom(kGridHeight, kSheetPadding));
  auto& month = grid.Add<MonthView>();
  // The month's own arrays decide how many weeks and days are made. A week has to be stored before
  // its days are, since they are built below its object.
  for (auto& week : month.WeekViews) {
    week = kit::Row(grid, "week", 0, kit::Sized({kWeekWidth, kCellSide})).Add<WeekView>();
    for (auto& day : week->DayViews) day = BuildDay(week->Object());
  }
  return month;
}

CalendarView& BuildSheet(GameObject& parent) {
  // The height is the sum of band, weekday headings, grid and the padding below the grid. A change
  // to one of them must be made in its constant, as the parts are placed from the sheet's top and
  // bottom separately.
  const Vec2 size(kSheetWidth, kMonthBandHeight + kWeekdaysHeight + kGridHeight + kSheetPadding);
  GameObject& sheet = kit::Panel(parent, "CalendarView", theme::kCream, theme::kSand, kSheetRadius,
                                 kit::Sized(size));
  auto& calendar = sheet.Add<CalendarView>();

  GameObject& band =
      kit::Shape(sheet, "band", theme::kGold, kSheetRadius, kit::Top(kMonthBandHeight)).Object();
  // The band is rounded at all four corners. This square strip, as high as the radius, fills the
  // lower two, so that the band runs straight into the sheet.
  kit::Shape(band, "foot", theme::kGold, 0, kit::Bottom(kSheetRadius));
  // The arrow buttons are centred 94 from the edges and 144 wide, so they end at 166. The inset of
  // 190 keeps the name 24 away from them.
  calendar._textMonthName = kit::Label(band, "_textMonthName", "", theme::kHeadingSize + 6,
                                       theme::kInk, kit::Fill({.left = 190, .right = 190}));
  calendar._textMonthName->SetWraps(false);
  calendar._buttonPreviousMonth =
      kit::MakeButton(band, "_buttonPreviousMonth", {.tone = theme::kPlain, .icon = "glyph_left"},
                      kit::At(Anchor::kLeft, {94, 0}, Vec2(kCellSide)));
  calendar._buttonNextMonth =
      kit::MakeButton(band, "_buttonNextMonth", {.tone = theme::kPlain, .icon = "glyph_right"},
                      kit::At(Anchor::kRight, {-94, 0}, Vec2(kCellSide)));
  calendar._monthView = BuildGrid(sheet);
  return calendar;
}

MonthProgressbar& BuildMonthProgress(GameObject& parent) {
  GameObject& row = kit::Group(parent, "_monthProgressbar", kit::Sized({kSheetWidth, kPrizeSide}));
  auto& bar = row.Add<MonthProgressbar>();
  // The plate stops half a prize short of the row's end, which puts its rounded end under the
  // middle of the prize. The prize is made later and covers it.
  GameObject& plate = kit::Panel(row, "plate", theme::kCream, theme::kSand, kit::kRound,
                                 kit::Fill({0, 28, kPrizeSide / 2, 34}));
  kit::Icon(plate, "star", "star", kit::At(Anchor::kLeft, {66, 2}, Vec2(84)));
  bar._textIndicator = kit::Label(plate, "_textIndicator", "", theme::kBodySize + 4, theme::kInk,
                                  kit::At(Anchor::kLeft, {206, 0}, {180, 80}));
  bar._textIndicator->SetWraps(false);
  // The gauge runs from 570 - 270 = 300 to 840. The prize begins at 1036 - 176 = 860, so 20 remain
  // between them, and the text before the gauge ends at 296.
  bar._slider =
      BuildGauge(plate, "_slider", theme::kSand, kit::At(Anchor::kLeft, {570, 0}, {540, 56}));

  GameObject& prize = kit::Panel(row, "_buttonIcon", theme::kCream, theme::kGold, kit::kRound,
                                 kit::At(Anchor::kRight, {-kPrizeSide / 2, 4}, Vec2(kPrizeSide)));
  prize.Add<Graphic>();
  bar._buttonIcon = prize.Add<PushButton>();
  // Starts with the same picture as _spriteIncomplete, so the row shows an unfinished month until
  // the bar changes it.
  bar._imageComplete = kit::Icon(prize, "_imageComplete", "gift", kit::Fill(Insets::All(16)));
  bar._spriteIncomplete = kit::IconSprite("gift");
  bar._spriteComplete = kit::IconSprite("medal");
  return bar;
}

MainScreen& BuildMainScreen(GameObject& root, PopupManager& popups) {
  GameObject& object = kit::Group(root, "MainScreen");
  // Switched off before the component is added, so that the screen is not active while its fields
  // are still being filled. Showing it is left to the code that runs the scene.
  object.SetActive(false);
  auto& screen = object.Add<MainScreen>();
  screen.popupManager = popups;
  const auto header =
      BuildCalendarHeader(object, Keys::texts_dailychallenge, "_buttonHome", "_buttonInfo");
  screen._buttonHome = header.home;
  screen._buttonInfo = header.info;

  GameObject& container =
      kit::Column(BelowCalendarHeader(object, "area"), "Container", theme::kGap);
  screen.Container = container;
  screen.CalendarView = BuildSheet(container);
  screen._monthProgressbar = BuildMonthProgress(container);
  // The label starts with a blank and is stored apart from the button, because its text is set
  // later by the screen.
  const auto play =
      kit::MakeButton(container, "_buttonPlay",
                      {.icon = "glyph_play", .text = " ", .textSize = theme::kHeadingSize + 4},
                      kit::Sized(kPlaySize));
  screen._buttonPlay = play;
  screen._textButtonPlay = play.label;
  return screen;
}

// While the screen is shown, the back key leads to the menu once no popup is open. A listener stays
// armed when its screen closes, so it checks that the screen is still there.
void AddBackToMenu(GameObject& screen, PopupManager& popups) {
  auto& listener = screen.Add<NativeBackButtonListener>();
  listener.popupManager = popups;
  listener.SimulatedAction.Subscribe(listener, [&screen] {
    if (screen.IsActive()) NativeBackButtonListener::LoadMainSceneFromDailyChallenge();
  });
  // Each of the two screens has a listener of its own. The one that is activated switches the
  // others off, so that a single press of the back key is not answered twice.
  listener.ActivatedAction.Subscribe(listener,
                                     [&listener] { listener.DeactivateOtherListeners(); });
}

}  // namespace

void BuildCalendarScene(GameObject& root) {
  BuildSoundEffects(root);
  // The tables are loaded before the first label with a key is made.
  root.AddChild("LangController").Add<LangController>().LoadTables();
  kit::Backdrop(root);

  GameObject& screens = kit::Group(root, "ScreenManager");
  auto& popups = screens.Add<PopupManager>();
  auto& manager = screens.Add<ScreenManager>();
  // The screens are stored in the manager first, because AddBackToMenu is then given their objects
  // through it.
  manager.MainScreen = BuildMainScreen(screens, popups);
  manager.BonusLevelStorageScreen = BuildStorageScreen(screens, popups);
  AddBackToMenu(manager.MainScreen->Object(), popups);
  AddBackToMenu(manager.BonusLevelStorageScreen->Object(), popups);
  // Made after the two main screens, so that these and the welcome popups lie over them.
  manager.ResultScreen = BuildResultScreen(screens);
  manager.MonthCompleteScreen = BuildMonthCompleteScreen(screens);
  BuildWelcomePopups(screens, popups);
}

}  // namespace lookwell
