/*
 * Makes the parts that the calendar and the storage screen share: a header bar with two buttons,
 * the area left below it, and a gauge. The header and the area both measure from
 * kCalendarHeaderHeight, so they meet without a gap when that changes.
 */
#include "scenes/daily/calendar_pieces.h"

#include "engine/widgets/slider.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"

namespace lookwell {
namespace {

constexpr Vec2 kHeaderButtonSize{124, 132};
constexpr float kGaugeInset = 6;

}  // namespace

CalendarHeader BuildCalendarHeader(GameObject& screen, std::string titleKey, std::string homeName,
                                   std::string infoName) {
  constexpr float kButtonX = theme::kMargin + kHeaderButtonSize.x / 2;
  // Made before the bar, as a strip 20 high that starts where the bar ends and fades to nothing.
  kit::Gradient(screen, "headerShadow", theme::kShadow, theme::kShadow.WithAlpha(0),
                kit::Top(20, kCalendarHeaderHeight));
  GameObject& bar =
      kit::Gradient(screen, "header", theme::kSky, theme::kDeepSky, kit::Top(kCalendarHeaderHeight))
          .Object();
  // The inset of twice kButtonX is the button's width plus a margin on both sides of it. Being
  // equal left and right, it keeps the title centred between the buttons.
  kit::Shadowed(kit::KeyLabel(bar, "title", std::move(titleKey), theme::kTitleSize - 8,
                              theme::kWhite, kit::Fill({2 * kButtonX, 8, 2 * kButtonX, 8})));
  const auto home =
      kit::MakeButton(bar, std::move(homeName), {.tone = theme::kPlain, .icon = "glyph_home"},
                      kit::At(Anchor::kLeft, {kButtonX, 0}, kHeaderButtonSize));
  const auto info =
      kit::MakeButton(bar, std::move(infoName), {.tone = theme::kPlain, .icon = "glyph_info"},
                      kit::At(Anchor::kRight, {-kButtonX, 0}, kHeaderButtonSize));
  return {home.button, info.button};
}

GameObject& BelowCalendarHeader(GameObject& screen, std::string name) {
  return kit::Group(screen, std::move(name),
                    kit::Fill({.top = kCalendarHeaderHeight, .bottom = theme::kBannerHeight}));
}

// The spot must already give the track its height, because the thickness is measured once, here,
// and does not follow a later change.
Slider& BuildGauge(GameObject& parent, std::string name, Color trackColor, const kit::Spot& spot) {
  GameObject& track = kit::Shape(parent, std::move(name), trackColor, kit::kRound, spot).Object();
  // The fill is a circle at its shortest, so it keeps its shape however little there is.
  const float thickness = track.Rect().Size().y - 2 * kGaugeInset;
  // The travel begins one thickness late and the fill reaches back by as much. In a track 56 high
  // the thickness is 44: the travel starts at 50, the fill at 6, and with no length of its own the
  // fill is still 44 by 44.
  GameObject& travel = kit::Group(
      track, "travel", kit::Fill({kGaugeInset + thickness, kGaugeInset, kGaugeInset, kGaugeInset}));
  GameObject& fill =
      kit::Shape(travel, "fill", theme::kLeaf, kit::kRound, kit::Fill({.left = -thickness}))
          .Object();
  fill.SetActive(false);

  Slider& slider = track.Add<Slider>();
  slider.SetInteractable(false);
  slider.fill = fill;
  // At zero the fill would still show as a circle, so it is hidden until the value is above zero.
  // It starts out inactive for the same reason.
  slider.ValueChanged.Subscribe(fill, [&fill](float value) { fill.SetActive(value > 0); });
  return slider;
}

}  // namespace lookwell
