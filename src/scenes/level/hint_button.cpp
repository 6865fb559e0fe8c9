/*
 * Builds the hint button at the right end of the bottom bar, with a badge on its corner and, in
 * modes that have one, the premium offer's bubble to its left. All of it goes into one group of
 * fixed width, and the controls receive the button, the badge and the offer. The look chooses the
 * badge's class and whether there is an offer at all, so code that reads the offer from the
 * controls has to allow for its absence.
 */
#include "scenes/level/hint_button.h"

#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "play/hints/ab_blink_indicator.h"
#include "play/hints/hint_badge.h"
#include "play/hints/premium_hint.h"
#include "play/screens/level_game_screen.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"
#include "scenes/level/play_look.h"

namespace lookwell {
namespace {

constexpr Vec2 kButtonSize{156, 164};
constexpr float kBadgeSize = 72;
constexpr float kBubbleSize = 200;
constexpr float kBubbleCentre = -84;
// The bubble's centre lies 84 units left of the group's left edge and its radius is 100, so it
// reaches out 184 units, within the 196 that the list gives up for it. A larger bubble or a centre
// further out needs a larger kPremiumHintReach.
static_assert(kPremiumHintReach >= kBubbleSize / 2 - kBubbleCentre);

HintBadge& BuildBadge(GameObject& button, const PlayLook& look) {
  GameObject& disc = kit::CornerBadge(button, "objectIndicator", kBadgeSize).Object();
  disc.Rect().SetAnchoredPosition({-22, -14});
  Text& label = kit::Label(disc, "count", "!", theme::kSmallSize + 4, theme::kWhite,
                           kit::Fill(Insets::All(7)));
  label.SetWraps(false);
  HintBadge& badge = look.hintBadge(button);
  badge.objectIndicator = disc;
  // Only this class of badge is handed the label to write in; with any other, the "!" stays.
  if (auto* withStock = dynamic_cast<AbBlinkIndicator*>(&badge)) withStock->count = label;
  return badge;
}

// It comes up beside the hint button, where the list makes room for it.
PremiumHint& BuildPremiumHint(GameObject& parent) {
  Image& rim = kit::Shape(parent, "premiumHint", theme::kWhite, kit::kRound,
                          kit::At(Anchor::kLeft, {kBubbleCentre, 0}, Vec2(kBubbleSize)));
  rim.SetRaycastTarget(true);
  GameObject& bubble = rim.Object();
  auto& offer = bubble.Add<PremiumHint>();
  offer.button = bubble.Add<PushButton>();
  kit::Shape(bubble, "face", theme::kPurple.face, kit::kRound, kit::Fill(Insets::All(6)));
  offer._progress = kit::Icon(bubble, "_progress", "glyph_ring", kit::Fill(), theme::kGold);
  offer._progress->SetFillMethod(Image::FillMethod::Radial);
  kit::Icon(bubble, "bulb", "bulb", kit::At(Anchor::kCenter, {-36, 20}, Vec2(88)));
  offer._countText = kit::Label(bubble, "_countText", "", theme::kHeadingSize, theme::kWhite,
                                kit::At(Anchor::kCenter, {34, 18}, {84, 80}));
  offer._countText->SetWraps(false);
  kit::Icon(bubble, "video", "glyph_video", kit::At(Anchor::kCenter, {0, -52}, Vec2(52)));
  return offer;
}

}  // namespace

GameObject& BuildHintButton(GameObject& bottomBar, PlayControls& controls, const PlayLook& look) {
  // With its centre half its own width in from the bar's right edge, the group covers exactly the
  // last 200 units of the bar.
  GameObject& group = kit::Group(
      bottomBar, "hints",
      kit::At(Anchor::kRight, {-kHintButtonRoom / 2, 0}, {kHintButtonRoom, kButtonSize.y}));
  const auto button = kit::MakeButton(group, "buttonHint", {.tone = theme::kYellow, .icon = "bulb"},
                                      kit::Sized(kButtonSize));
  controls.buttonHint = button;
  controls.blinkIndicator = BuildBadge(button.button.Object(), look);
  if (look.hasPremiumHint) controls.premiumHint = BuildPremiumHint(group);
  return group;
}

}  // namespace lookwell
