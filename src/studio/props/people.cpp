/*
 * Draws a figure from simple shapes above an origin between its feet, with y growing downwards.
 * DrawPerson settles the main colours, then paints legs, arms, body and head in that order, so
 * that the later parts hide the joints of the earlier ones. The pieces keep copies of their
 * arguments and draw only when their function is called. A raised right hand ends at one shared
 * point, which the carrier and the balloon seller use to place what they hold.
 */
#include "studio/props/people.h"

#include "studio/props/patterns.h"

namespace lookwell::studio {
namespace {

constexpr Color kSkins[] = {0xffd9b8, 0xf7c59a, 0xe0a372, 0xb97a4e, 0x8d5a3a};
constexpr Color kHairs[] = {0x3a2a30, 0x5e3a26, 0x8f5630, 0xe8b64c, 0xd0642f, 0x2e2838, 0xcfcbd6};
constexpr Color kTrousers[] = {0x3d5a99, 0x4b4a66, 0x5b86c4, 0x7a5a48};
constexpr Point kHead{0, -126};
constexpr Point kRaisedHand{44, -116};

void DrawHead(const Site& head, Color skin) {
  enum Style { kShort, kLong, kBunches, kCurly, kCapped, kBun, kStyles };
  const int style = head.chance.Below(kStyles);
  const Color hair = head.chance.Pick(kHairs);
  // Long hair, bunches, bun and curls go down before the face so that it covers their inner parts,
  // while the fringe and the cap come after it. The short style has no step of its own and shows
  // just the fringe.
  if (style == kLong)
    head.Solid(
        Box({-36, -20, 19, 58}, 10).Add(Box({17, -20, 19, 58}, 10)).Add(Arch({-36, -33, 72, 40})),
        hair);
  if (style == kBunches) head.Solid(Circle({-32, -12}, 13).Add(Circle({32, -12}, 13)), hair);
  if (style == kBun) head.Solid(Circle({0, -34}, 13), hair);
  if (style == kCurly) {
    Shape curls;
    // With y pointing down, angles from about pi to 2 pi run over the top of the head. The steps
    // from 2.9 to 6.54 give 8 curls.
    for (double a = 2.9; a < 6.6; a += 0.52) curls.Add(Circle(Polar(a, 27), 13));
    head.Solid(curls, hair);
  }
  head.Solid(Circle({-27, 4}, 6).Add(Circle({27, 4}, 6)).Add(Oval({0, 0}, 28, 27)), skin);
  const double parting = head.chance.Within(14);
  // Goes over the crown from left to right, then back across the brow in two bends that meet at
  // the parting.
  head.Fill(Shape()
                .Arc({0, -1}, 30, 30, kPi, 2 * kPi)
                .Bend({parting + 8, -3}, {parting, -18})
                .Bend({parting - 8, -3}, {-30, -1})
                .Close(),
            Lit(hair));
  if (style == kCapped) {
    head.scene.Depicts(U"🧢");
    const Color cap = head.Accent();
    head.Solid(Arch({-29, -35, 58, 22}), cap);
    head.Rod(Line({{-26, -13}, {40, -13}}), cap.Darker(0.1), 5);
  }
  for (double side : {-1, 1}) {
    head.Fill(Oval({side * 10.5, 3}, 3, 3.9), kInk);
    // The glint sits 1 unit to the right in both eyes instead of being mirrored, so the light
    // seems to come from one side.
    head.Fill(Circle({side * 10.5 + 1, 1.5}, 1.1), kWhite);
    head.Fill(Oval({side * 18, 11}, 5, 3.4), Color(0xf2635f).Faded(0.35));
  }
  if (head.chance.Odds(0.5)) {
    head.Fill(Shape().Arc({0, 12}, 7, 8, 0, kPi).Close(), 0x9c2f3f);
  } else {
    head.Stroke(Shape().Arc({0, 10}, 7, 7, 0.5, kPi - 0.5), 0x7a2a36, 2.2);
  }
}

void DrawLegs(const Site& site, Stance stance, Color color) {
  const Color shoes = site.Accent().Darker(0.15);

  for (double side : {-1, 1}) {
    // The knee is the control point of a curve, so the leg bends towards it without reaching it.
    // When seated, both knees and feet move to the right, which turns the legs sideways.
    Point knee{side * 11, -28}, foot{side * 12, -7};
    if (stance == Stance::Seated) {
      knee = {side * 10 + 30, -54};
      foot = {side * 10 + 24, -20};
    } else if (stance == Stance::Dancing && side > 0) {
      knee = {34, -44};
      foot = {30, -20};
    }
    site.Rod(Shape().Move({side * 10, -52}).Bend(knee, foot), color, 14);
    site.Solid(Oval(foot + Point{side * 3, 2}, 12, 7), shoes);
  }
}

void DrawArms(const Site& site, Stance stance, Color sleeve, Color skin) {
  for (double side : {-1, 1}) {
    // Cheering raises both arms, waving and dancing only the right one. A dancer's left arm gets
    // its own bend below.
    const bool raised = stance == Stance::Cheering ||
                        (side > 0 && (stance == Stance::Waving || stance == Stance::Dancing));
    const Point shoulder{side * 17, -91};
    Point elbow{side * 31, -78}, hand{side * 31, -58};
    if (raised) {
      elbow = {side * 38, -94};
      hand = {side * kRaisedHand.x, kRaisedHand.y};
    } else if (stance == Stance::Dancing) {
      elbow = {-40, -74};
      hand = {-50, -92};
    }
    site.Rod(Shape().Move(shoulder).Bend(elbow, hand), sleeve, 11);
    site.Solid(Circle(hand, 6.5), skin);
  }
}

}  // namespace

void DrawPerson(const Site& site, Stance stance, const Things& heads) {
  const Color skin = heads.emoji.empty() ? site.chance.Pick(kSkins) : kCream;
  const Color clothes = site.Accent();
  // The stance is tested first, so a seated person never wears a dress and uses up no random draw
  // here.
  const bool inDress = stance != Stance::Seated && site.chance.Odds(0.4);
  site.Shadow({0, -2}, 30, 8);
  DrawLegs(site, stance, inDress ? skin : site.chance.Pick(kTrousers));
  DrawArms(site, stance, clothes, skin);
  // A dress hangs lower, to -36 against -46 for a top, and flares wider. Its legs take the skin
  // colour instead of trousers.
  const double hem = inDress ? -36 : -46, flare = inDress ? 33 : 23;
  const Shape body = Shape()
                         .Move({-flare, hem})
                         .Curve({-22, -80}, {-26, -102}, {0, -102})
                         .Curve({26, -102}, {22, -80}, {flare, hem})
                         .Bend({0, hem + 8}, {-flare, hem})
                         .Close();
  site.Solid(body, clothes);
  // At 35 units to each side this is wider than the body, whose hem reaches 33 at most, so the
  // prints are clipped to the body.
  const Rect chest{-35, -98, 70, 66};
  switch (site.chance.Below(3)) {
    case 0: site.Within(body).Fill(Bands(chest, 15, 0.35), kWhite.Faded(0.6)); break;
    case 1: site.Within(body).Fill(Dots(chest, 17, 2.6), kWhite.Faded(0.7)); break;
    default: site.Fill(Circle({0, -82}, 2.5).Add(Circle({0, -68}, 2.5)), kCream);
  }
  if (heads.emoji.empty()) {
    DrawHead(site.At(kHead), skin);
  } else {
    site.Put(heads, {0, -94}, Pose::Hanging, 66);
  }
}

Piece Person(Stance stance, const Things& heads) {
  return {92, 160, [=](const Site& site) { DrawPerson(site, stance, heads); }};
}

Piece Carrier(const Things& things) {
  return {120, 170, [=](const Site& site) {
            // Standing 18 units left of centre makes room for the thing, which hangs at x = 44 +
            // 10 - 18 = 36.
            const Site person = site.At({-18, 0});
            DrawPerson(person, Stance::Waving);
            person.Put(things, kRaisedHand + Point{10, -1}, Pose::Hanging, 52);
          }};
}

Piece BalloonSeller() {
  return {140, 270, [](const Site& site) {
            site.scene.Depicts(U"🎈");
            const Site person = site.At({-22, 0});
            // Strings and balloons come before the person, so that the hand covers the point where
            // the strings meet. The highest balloon ends 222 + 23 + 24 = 269 units up, just inside
            // the piece's 270.
            for (Point knot : {Point{40, -222}, {4, -196}, {72, -198}, {26, -176}, {62, -160}}) {
              const Color color = site.Accent();
              person.Stroke(Line({kRaisedHand, knot}), kIron, 1.2);
              person.Solid(Oval(knot - Point{0, 23}, 20, 24), color);
              person.Fill(Oval(knot - Point{7, 32}, 4, 7), kWhite.Faded(0.6));
            }
            DrawPerson(person, Stance::Waving);
          }};
}

}  // namespace lookwell::studio
