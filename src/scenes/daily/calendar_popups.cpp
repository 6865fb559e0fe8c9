/*
 * Builds the calendar's popups and its two closing screens on the common popup frame. Both paged
 * introductions go through FillPagedPopup, which joins a masked strip of pages, a row of dots and
 * one button. The welcome popups are entered in the PopupManager's list, while the result and
 * month screens are returned for the caller to keep. The frame of the finished month is a function
 * of its own, because another scene puts its own component on it.
 */
#include "scenes/daily/calendar_popups.h"

#include <span>

#include "daily/calendar/month_complete_screen.h"
#include "daily/calendar/result_screen.h"
#include "daily/popups/bonus_welcome_popup.h"
#include "daily/popups/first_bonus_welcome_popup.h"
#include "daily/popups/welcome_popup.h"
#include "engine/widgets/linear_layout.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/scroll_view.h"
#include "localization/keys.h"
#include "scenes/daily/illustrations.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "ui/widgets/page_horizontal_scroll.h"
#include "ui/widgets/page_indicator.h"

namespace lookwell {
namespace {

using PopupId = PopupManager::ActualPopup;

constexpr float kCaptionHeight = 190;
// A page is as wide as the whole popup, so that its neighbours lie fully outside the mask. The
// caption inside is narrower, at the width of the popup's content.
constexpr Vec2 kPageSize{theme::kPopupWidth, kIllustrationHeight + theme::kGap + kCaptionHeight};
constexpr float kDotDiameter = 28;

// One page of an introduction, with the picture above and the caption below. The caption is a
// localization key, not the text itself.
struct Page {
  Illustration illustration;
  const char* captionKey;
};

// The table sets the order of the pages and the number of dots, so a page is added here and
// nowhere else.
constexpr Page kDailyPages[] = {
    {Illustrations::PictureOfTheDay, Keys::texts_dailyChallengeHello},
    {Illustrations::MissedDay, Keys::texts_dailyChallengeHint},
    {Illustrations::MonthPrize, Keys::texts_completealllevelsandgetabonus},
};

constexpr Page kBonusPages[] = {
    {Illustrations::MonthPrize, Keys::texts_bonus_tutor1},
    {Illustrations::MonthBadges, Keys::texts_bonus_tutor2},
    {Illustrations::SearchThePicture, Keys::texts_bonus_tutor3},
};

// Lays the pages side by side without gaps: three pages make a strip three popup widths long, of
// which the mask shows one. The scroll position of a page is therefore its index times the page
// width.
PageHorizontalScroll& BuildPages(GameObject& parent, std::span<const Page> pages) {
  GameObject& view = kit::Group(parent, "_pagesScrollView", kit::Sized(kPageSize));
  view.Add<RectMask>();
  GameObject& strip =
      kit::Row(view, "pages", 0, kit::Sized({kPageSize.x * pages.size(), kPageSize.y}));
  for (const auto& [illustration, captionKey] : pages) {
    GameObject& page = kit::Column(strip, "page", theme::kGap, kit::Sized(kPageSize));
    BuildIllustration(page, illustration);
    kit::KeyLabel(page, "caption", captionKey, theme::kBodySize, theme::kInk,
                  kit::Sized({kit::kPopupContentWidth, kCaptionHeight}));
  }

  // Only the button turns the pages, so that its label and the dots stay in step with them.
  ScrollView& scroll = view.Add<ScrollView>();
  // The strip is set as content before PageHorizontalScroll joins the same object, so the scroll
  // view beside it is ready by then.
  scroll.content = strip;
  scroll.horizontal = scroll.vertical = false;
  return view.Add<PageHorizontalScroll>();
}

// Adds dots until the indicator holds count of them. The count must be that of the pages, as the
// scroll reports a page by its index and the dot is chosen by the same number.
void BuildDots(GameObject& parent, PageHorizontalScroll& scroll, std::size_t count) {
  GameObject& row =
      kit::Row(parent, "dots", 20, kit::Sized({kit::kPopupContentWidth, kDotDiameter}));
  auto& indicator = row.Add<PageIndicator>();
  while (indicator._points.size() < count) {
    GameObject& dot =
        kit::Shape(row, "dot", theme::kSand, kit::kRound, kit::Sized(Vec2(kDotDiameter))).Object();
    auto& point = dot.Add<PageIndicatorPoint>();
    point._activeImage = kit::Shape(dot, "_activeImage", theme::kSky, kit::kRound);
    // The lit image lies over the sand-coloured dot and starts at the hidden scale, so a new dot
    // looks unlit until the indicator makes it active.
    point._activeImage->Rect().SetScale(PageIndicatorPoint::HideScale);
    indicator._points.emplace_back(point);
  }
  scroll.Scrolling.Subscribe(indicator, [&indicator](PageScrollingEventArgs page) {
    indicator.SetActive(page.Index, /*animated=*/true);
  });
}

// Fills the frame for either introduction. The pages come first, because the dots subscribe to the
// scroll that BuildPages returns, and popup and dots must share that one scroll.
BasePopup& FillPagedPopup(PagedPopup& popup, const kit::PopupParts& frame,
                          std::span<const Page> pages) {
  popup._pagesScrollView = BuildPages(frame.content, pages);
  BuildDots(frame.content, *popup._pagesScrollView, pages.size());
  // The button starts with a blank in place of a key, and its label goes to the popup along with
  // it, so that the words can change from page to page.
  const auto next = kit::WideButton(frame, "_buttonContinue", {.text = " "});
  popup._buttonContinue = next;
  popup._textButtonContinue = next.label;
  return popup;
}

BasePopup& BuildDailyWelcome(GameObject& root) {
  const auto frame =
      kit::PopupFrame(root, "WelcomePopup", {.titleKey = Keys::texts_dailychallenge});
  return FillPagedPopup(frame.root.Add<WelcomePopup>(), frame, kDailyPages);
}

BasePopup& BuildBonusWelcome(GameObject& root) {
  const auto frame =
      kit::PopupFrame(root, "BonusWelcomePopup", {Keys::texts_bonuslevels, theme::kPurple.lip});
  return FillPagedPopup(frame.root.Add<BonusWelcomePopup>(), frame, kBonusPages);
}

// A single picture and text, so there are no pages or dots, and the button has its fixed text from
// the start.
BasePopup& BuildFirstBonusWelcome(GameObject& root) {
  const auto frame = kit::PopupFrame(root, "FirstBonusWelcomePopup",
                                     {Keys::texts_bonus_welcome, theme::kPurple.lip});
  BuildIllustration(frame.content, Illustrations::MonthBadges);
  kit::Paragraph(frame, "text", Keys::texts_bonus_tutorStart, 2);
  auto& popup = frame.root.Add<FirstBonusWelcomePopup>();
  popup._buttonContinue = kit::WideButton(frame, "_buttonContinue", {.key = Keys::button_continue});
  return popup;
}

}  // namespace

void BuildWelcomePopups(GameObject& root, PopupManager& popups) {
  // Sets the id and enters the popup in the list in one step, so that no popup gets into the list
  // without its own id.
  const auto enlist = [&](PopupId id, BasePopup& popup) {
    popup.popupId = id;
    popups.basePopups.emplace_back(popup);
  };
  enlist(PopupId::WelcomePopup, BuildDailyWelcome(root));
  enlist(PopupId::FirstBonusWelcomePopup, BuildFirstBonusWelcome(root));
  enlist(PopupId::BonusWelcomePopup, BuildBonusWelcome(root));
}

ResultScreen& BuildResultScreen(GameObject& root) {
  const auto frame = kit::PopupFrame(root, "ResultScreen", {.titleKey = Keys::texts_awesome});
  auto& screen = frame.root.Add<ResultScreen>();
  // The ribbon takes 330 of the column's height, although its picture is 640 square. The picture
  // reaches beyond the group, and the rows around it stay closer than its size would allow.
  GameObject& ribbon =
      kit::Group(frame.content, "ribbon", kit::Sized({kit::kPopupContentWidth, 330}));
  screen._imageRibbonStars =
      kit::Icon(ribbon, "_imageRibbonStars", "ribbon_1", kit::Sized(Vec2(640)));
  // The picture starts as the first of these three; the screen holds all of them, so it can change
  // the sprite without looking one up.
  screen._spriteRibbonStar1 = kit::IconSprite("ribbon_1");
  screen._spriteRibbonStar2 = kit::IconSprite("ribbon_2");
  screen._spriteRibbonStar3 = kit::IconSprite("ribbon_3");
  kit::Paragraph(frame, "_textStageComplete", Keys::texts_stageComplete, 1);
  screen._buttonContinue =
      kit::WideButton(frame, "_buttonContinue", {.key = Keys::button_continue});
  screen._buttonHome = kit::WideHomeButton(frame, "_buttonHome");
  return screen;
}

MonthCompleteScreen& BuildMonthCompleteScreen(GameObject& root) {
  // The names passed in are those of the fields that the two buttons are stored in below.
  const auto parts =
      BuildMonthCompleteFrame(root, "MonthCompleteScreen", "_buttonBonusLevel", "_buttonHome");
  auto& screen = parts.root.Add<MonthCompleteScreen>();
  screen._buttonBonusLevel = parts.play;
  screen._buttonHome = parts.home;
  return screen;
}

// Makes the frame without a component, so that each caller can add its own to the returned root.
// The button names are parameters because the callers' fields are named differently. The result
// holds references to objects in the scene and must not outlive them.
MonthCompleteParts BuildMonthCompleteFrame(GameObject& parent, std::string name,
                                           std::string playName, std::string homeName) {
  const auto frame =
      kit::PopupFrame(parent, std::move(name), {Keys::texts_monthcomplete, theme::kPurple.lip});
  // A screen of its own: the popup that led here must not show through.
  kit::Backdrop(frame.dim.Object());
  BuildIllustration(frame.content, Illustrations::OpenedPrize);
  kit::Paragraph(frame, "text", Keys::texts_daily_monthCompleteScreen, 3);
  const auto play = kit::WideButton(frame, std::move(playName),
                                    {.icon = "glyph_play", .key = Keys::texts_playbonus});
  // The home button is made inside the return statement, after the play button, and so comes
  // second in the frame.
  return {frame.root, play.button, kit::WideHomeButton(frame, std::move(homeName)).button};
}

}  // namespace lookwell
