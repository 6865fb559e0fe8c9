/*
 * Turns a ResultLook into the object tree of a win or lose popup and hands the finished parts to
 * the popup component. BuildResultPopup makes the frame first, then the parts the look asks for,
 * and BuildWaysOut closes the column with the buttons that lead away. Children join the column in
 * the order they are made, so moving a call moves its part on screen. The popup keeps the buttons
 * and labels, while the banner and the label of the seconds button go back to the caller.
 */
#include "scenes/level/result_popups.h"

#include "localization/keys.h"
#include "play/screens/result_popup.h"
#include "scenes/common/faded_parts.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/spot.h"
#include "scenes/level/win_banner.h"

namespace lookwell {
namespace {

constexpr Vec2 kSmallButtonSize{324, 136};
// Over the win effect's own dimmer.
constexpr float kLightDimAlpha = 0.3f;
// Half of what the banner adds above the panel.
constexpr float kBannerDrop = 130;

void BuildWaysOut(ResultPopup& popup, GameObject& column) {
  GameObject& row = kit::Row(column, "waysOut", theme::kGap,
                             kit::Sized({kit::kPopupContentWidth, kSmallButtonSize.y}));
  popup.homeButton =
      kit::MakeButton(row, "homeButton", {.tone = theme::kBlue, .icon = "glyph_home"},
                      kit::Sized(kSmallButtonSize));
  popup.replayButton =
      kit::MakeButton(row, "replayButton", {.tone = theme::kBlue, .icon = "glyph_replay"},
                      kit::Sized(kSmallButtonSize));

  const auto more = kit::LinkButton(column, "moreButton", "",
                                    kit::Sized({kit::kPopupButtonSize.x, theme::kTouchSize}));
  popup.moreButton = more;
  popup.textMoreGames = more.label;
}

}  // namespace

ResultParts BuildResultPopup(ResultPopup& popup, const ResultLook& look) {
  const auto frame = kit::PopupFrame(popup.Object(), "frame", {look.titleKey, look.titleColor});
  // The frame is a child of the popup's own object, so it has to be active itself to appear when
  // that object does.
  frame.root.SetActive(true);
  GameObject& column = frame.content;

  ResultParts parts;
  if (look.hasBanner) {
    // The frame has already made a title band with this key; the banner builder switches it off
    // and writes the title on the ribbon.
    parts.banner = &BuildWinBanner(frame.panel, look.titleKey);
    frame.dim.SetAlpha(kLightDimAlpha);
    // The banner adds 260 above the panel, so a drop of 130 keeps panel and banner centred as one.
    frame.panel.Rect().SetAnchoredPosition({0, -kBannerDrop});
  }
  if (!look.icon.empty()) kit::Icon(column, "picture", look.icon, kit::Sized(Vec2(190)));
  if (look.hasLevelLabel) {
    popup.labelLevel = kit::Label(column, "labelLevel", "", theme::kTitleSize, theme::kInk,
                                  kit::Sized({kit::kPopupContentWidth, 100}));
  }
  if (look.hasFoundLabel) {
    popup.labelFound = kit::Label(column, "labelFound", "", theme::kButtonTextSize, theme::kInk,
                                  kit::Sized({kit::kPopupContentWidth, 76}));
  }
  // Calling an empty std::function throws, so a look without rows of its own skips the call.
  if (look.addRows) look.addRows(column);

  if (look.hasGetSeconds) {
    const auto button = kit::WideButton(
        frame, "getSecondsButton",
        {.tone = theme::kYellow, .icon = "glyph_video", .key = Keys::texts_get60sec});
    popup.getSecondsButton = button;
    parts.getSecondsLabel = button.label;
  }
  if (look.hasNext) popup.nextButton = kit::WideButton(frame, "nextButton", look.next);
  BuildWaysOut(popup, column);
  // Runs after the last part is added, so the panel it is given is complete.
  AddFadedParts(popup, frame.panel);
  return parts;
}

}  // namespace lookwell
