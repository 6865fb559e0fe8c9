/*
 * Builds the scrolling list of months with bonus levels, its header and the cards that go into it.
 * BuildStorageScreen wires these widgets into the fields of the screen's component and gives it
 * BuildCard as the recipe for a month, so no card exists when it returns. A card holds two faces
 * of the same size, one for an unlocked month and one for a locked month, each with its own view
 * component. The code here makes the widgets and sets their first state, while texts and progress
 * are left empty for the components to fill in.
 */
#include "scenes/daily/storage_screen.h"

#include "daily/storage/bonus_level_storage_screen.h"
#include "daily/storage/storage_active_month_view.h"
#include "daily/storage/storage_disabled_month_view.h"
#include "daily/storage/storage_month_view.h"
#include "engine/resources.h"
#include "engine/widgets/linear_layout.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "localization/keys.h"
#include "scenes/daily/calendar_pieces.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "ui/popups/popup_manager.h"

namespace lookwell {
namespace {

// The card is divided from left to right: the badge takes 16 to 232, the text 240 to 660 and the
// buttons 686 to 976. A wider part needs room from its neighbour.
constexpr Vec2 kCardSize{1008, 240};
constexpr float kCardRadius = 48;
constexpr float kTextLeft = 240;
constexpr float kTextWidth = 420;
// The room at a card's right end, for one wide button or two square ones.
constexpr Vec2 kButtonsSize{290, 136};
// Two of these and the row's gap make up the wide size: 137 + 16 + 137 = 290.
constexpr Vec2 kSquareButtonSize{137, 136};
constexpr Color kLockedFace = Color::Rgb(216, 230, 246);
constexpr Color kLockedLip = Color::Rgb(160, 184, 214);

kit::Spot BadgeSpot() { return kit::At(Anchor::kLeft, {124, -4}, Vec2(216)); }

kit::Spot LineSpot(float y, float height) {
  // The offset leads to the middle of the line, so half the width is added to make the text start
  // at kTextLeft.
  return kit::At(Anchor::kLeft, {kTextLeft + kTextWidth / 2, y}, {kTextWidth, height});
}

kit::Spot ButtonsSpot() {
  return kit::At(Anchor::kRight, {-32 - kButtonsSize.x / 2, 0}, kButtonsSize);
}

// Makes an empty line that starts at the text's left edge, overriding the centring and wrapping
// that labels have by default. Its height follows the font size, so a larger font also needs more
// distance to the next line.
Text& Line(GameObject& face, std::string name, float size, Color color, float y) {
  Text& line = kit::Label(face, std::move(name), "", size, color, LineSpot(y, size * 1.4f));
  line.SetAlignment(Anchor::kLeft);
  line.SetWraps(false);
  return line;
}

// Every month's badge has this outline.
GameObject& BadgeOutline(GameObject& face, std::string name, float opacity, const char* glyph) {
  // Black as a tint turns the coloured badge into a plain silhouette, and the opacity sets how
  // dark it looks. The glyph is a child of the outline, so hiding the returned object hides both.
  Image& outline =
      kit::Shape(face, std::move(name), Color::Black().WithAlpha(opacity), 0, BadgeSpot());
  outline.SetSprite(Resources::LoadSprite("badges/1"));
  kit::Icon(outline.Object(), "glyph", glyph, kit::At(Anchor::kCenter, {0, 13}, Vec2(84)));
  return outline.Object();
}

StorageDisabledMonthView& BuildLockedFace(GameObject& card) {
  GameObject& face = kit::Panel(card, "disabledView", kLockedFace, kLockedLip, kCardRadius);
  auto& view = face.Add<StorageDisabledMonthView>();
  BadgeOutline(face, "badge", 0.25f, "glyph_lock");
  view.monthLabel = Line(face, "monthLabel", theme::kHeadingSize, theme::kNavy, 36);
  view.descriptionLabel = Line(face, "descriptionLabel", theme::kSmallSize + 4, theme::kNavy, -42);
  // The button takes the same place as the buttons of the unlocked face, but it is built as one
  // wide button with just an icon.
  view.monthButton = kit::MakeButton(face, "monthButton",
                                     {.tone = theme::kPlain, .icon = "glyph_play"}, ButtonsSpot());
  return view;
}

// Puts four buttons into one row that has room for either a wide one or two square ones. More than
// that would not fit, so whoever shows one set has to hide the other.
void BuildPlayButtons(StorageActiveMonthView& view) {
  GameObject& row =
      kit::Row(view.Object(), "buttons", kButtonsSize.x - 2 * kSquareButtonSize.x, ButtonsSpot());
  const auto add = [&](std::string name, const kit::ButtonLook& look, Vec2 size) -> PushButton& {
    PushButton& button = kit::MakeButton(row, std::move(name), look, kit::Sized(size)).button;
    // Hidden at first, so that the row starts with the play button alone, which is switched on
    // below.
    button.Object().SetActive(false);
    return button;
  };
  view.buttonPlay = add("buttonPlay", {.key = Keys::texts_play}, kButtonsSize);
  view.buttonReplayLeft =
      add("buttonReplayLeft", {.tone = theme::kPurple, .icon = "glyph_replay"}, kSquareButtonSize);
  view.buttonContinue = add("buttonContinue", {.icon = "glyph_play"}, kSquareButtonSize);
  view.buttonReplay =
      add("buttonReplay", {.tone = theme::kPurple, .key = Keys::texts_replay}, kButtonsSize);
  view.buttonPlay->Object().SetActive(true);

  // Every way into a level from here begins with a video.
  GameObject& corner = kit::Group(view.Object(), "videoMark", ButtonsSpot());
  kit::Icon(kit::CornerBadge(corner, "badge", 64).Object(), "icon", "glyph_video",
            kit::Fill(Insets::All(13)));
}

// As it is built here it suits the classic bonus level; the view switches it for ZoomIt.
StorageActiveMonthView& BuildUnlockedFace(GameObject& card) {
  GameObject& face = kit::Panel(card, "activeView", theme::kCream, theme::kGold, kCardRadius);
  auto& view = face.Add<StorageActiveMonthView>();
  view.defaultMonthIcon = kit::IconSprite("medal");
  // The coloured and the black logo share one spot, so the black one starts hidden. The view has
  // to swap them as a pair.
  view.logoColored = kit::Group(face, "logoColored", BadgeSpot());
  view.monthIcon = kit::Icon(*view.logoColored, "monthIcon", "medal", kit::Fill());
  view.logoBlack = BadgeOutline(face, "logoBlack", 0.6f, "glyph_star");
  view.logoBlack->SetActive(false);
  view.monthLabel = Line(face, "monthLabel", theme::kHeadingSize, theme::kInk, 60);
  view.progressLabel = Line(face, "progressLabel", theme::kSmallSize + 2, theme::kSoftInk, -8);
  view.slider = BuildGauge(face, "slider", theme::kSand, LineSpot(-68, 44));
  BuildPlayButtons(view);
  return view;
}

// Stacks both faces on one card and hands them to the month's view. Nothing here picks a face, so
// that is left to the view.
StorageMonthView& BuildCard(GameObject& list) {
  GameObject& card = kit::Group(list, "monthView", kit::Sized(kCardSize));
  auto& view = card.Add<StorageMonthView>();
  view.activeView = BuildUnlockedFace(card);
  view.disabledView = BuildLockedFace(card);
  return view;
}

ScrollView& BuildList(GameObject& screen) {
  // The calendar scene shows no banner, so the list runs down to the screen's edge.
  GameObject& view = kit::Group(screen, "scrollView", kit::Fill({.top = kCalendarHeaderHeight}));
  // The cards' panels let pointers through, so the list needs a surface of its own to be dragged
  // by.
  view.Add<Graphic>();
  view.Add<RectMask>();
  GameObject& cards = kit::Column(view, "cards", theme::kGap + 4, kit::Top(0));
  // The column starts with no height and grows with its cards. With the pivot at the top it grows
  // downwards, and the first card stays in place below the header.
  cards.Rect().SetPivot(Anchor::kTop);
  auto& column = *cards.Get<LinearLayout>();
  column.padding = theme::kMargin + 8;
  column.fitsContent = true;

  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = cards;
  scroll.horizontal = false;
  return scroll;
}

}  // namespace

BonusLevelStorageScreen& BuildStorageScreen(GameObject& root, PopupManager& popups) {
  GameObject& object = kit::Group(root, "BonusLevelStorageScreen");
  // The object is inactive while its fields are filled in below, so the screen first becomes
  // active with everything wired.
  object.SetActive(false);
  auto& screen = object.Add<BonusLevelStorageScreen>();
  screen.scrollView = BuildList(object);
  screen.monthViewTemplate = BuildCard;
  screen.popupManager = popups;
  const auto header =
      BuildCalendarHeader(object, Keys::texts_bonuslevels, "buttonHome", "infoButton");
  screen.buttonHome = header.home;
  screen.infoButton = header.info;
  return screen;
}

}  // namespace lookwell
