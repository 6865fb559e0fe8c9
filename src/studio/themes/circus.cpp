/*
 * Draws the inside of a circus tent: tiers of spectators under a striped roof, a curtained
 * entrance among them, and a ring full of acts in front. StageCircus first settles how many tiers
 * fit, as the stand, the entrance and the floor are all measured from that. StageTier leaves out
 * the seats where the entrance will be, so the entrance must be fixed before the tiers are staged.
 * The acts are pieces, each a size with a drawing function, which the ground in the ring places.
 */
#include "studio/props/fittings.h"
#include "studio/props/furniture.h"
#include "studio/props/patterns.h"
#include "studio/props/people.h"
#include "studio/props/street_furniture.h"
#include "studio/props/theatre.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

constexpr Color kSeats[] = {0x35a8a6, 0x4a7fd8, 0x9068d0, 0xd9506a, 0x4fa86a};
constexpr double kTierHeight = 116;

void PaintBigTop(Scene& scene, double eaves, Color color) {
  const Site site(scene);
  // Runs 200 past the picture on both sides and has no height, so the corners of a cell are two
  // points on the eaves. For a width of 1000, 1400 / 84 is truncated to 16 panels of 87.5 each.
  const Rect rim{-200, eaves, scene.bounds.w + 400, 0};
  const int panels = rim.w / 84;
  const Point peak{scene.bounds.w * scene.chance.Between(0.35, 0.65), -300};
  for (int i = 0; i < panels; ++i) {
    const Point a = rim.Cell(i, panels).At(0, 0), b = rim.Cell(i, panels).At(1, 0);
    const Color cloth = i % 2 ? kCream : color;
    site.Fill(Polygon({peak, a, b}), Vertical(cloth.Darker(0.45), cloth));
    // The step equals the panel's width, which gives each panel one scallop in its own colour.
    site.Solid(Scallops({a.x, eaves, b.x - a.x, 4}, b.x - a.x), cloth);
  }
  DrawFairyLights(site, rim.At(0, 0) - Point{0, 8}, rim.At(1, 0) - Point{0, 8}, 0);
}

// One row of the audience behind its parapet, with what they have put down on it.
void StageTier(Scene& scene, Rect tier, Rect gap, Color color) {
  const Site row = Site(scene).AtDepth(tier.Bottom());
  const Things snacks = kSweets + kDrinks + kMeals + kToys + kAccessories + kFruit;
  const double ledge = tier.Bottom() - 26;
  row.Fill(Box({tier.x, tier.y, tier.w, tier.h}), Vertical(color.Darker(0.5), color.Darker(0.25)));
  std::vector<double> places;
  for (double x = scene.chance.Between(36, 60); x < tier.w - 30;
       x += scene.chance.Between(66, 74)) {
    // Tested at ledge height with 30 to spare on either side. The entrance is 232 high, so it
    // holds the ledges 26 and 142 above the stand's bottom but not the next one, at 258: only the
    // lowest two tiers leave a gap.
    if (gap.Inset(-30, 0).Contains(Point{x, ledge})) continue;
    row.Solid(Arch(Rect::Standing({x, ledge}, 58, 62)), color.Lighter(0.35));
    if (scene.chance.Odds(0.36)) {
      // Remembered until the parapet is painted, because the snacks stand on top of it.
      places.push_back(x);
      continue;
    }
    const Stance stance =
        scene.chance.Pick({Stance::Standing, Stance::Standing, Stance::Waving, Stance::Cheering});
    // The clip cuts people off 50 above their feet. At scale 0.86 that is 43 above ledge + 50, or
    // 7 below the ledge, where the parapet, 26 high, hides the cut.
    DrawPerson(row.At({x, ledge + 50}, 0.86).Within(Box({-80, -200, 160, 150})), stance,
               scene.chance.Odds(0.36) ? kMasks : kSmileys);
  }
  const Rect parapet{-4, ledge, tier.w + 8, 26};
  row.Solid(Box(parapet), color);
  row.Fill(Scallops({parapet.x, ledge, parapet.w, 9}, 24), kCream);
  row.Solid(Box({parapet.x, ledge - 3, parapet.w, 7}), kGold);
  for (double x : places) row.Put(snacks, {x, ledge - 2});
}

Piece Cannon() {
  return {230, 210, [](const Site& site) {
            const Color color = site.Accent();
            const Site barrel = site.At({-24, -58});
            // Parts are laid out along a level barrel and turned about its origin. With y pointing
            // down, -0.62 radians (about 36 degrees) lifts the muzzle: {97, 0} moves to about {79,
            // -56}.
            const auto aimed = [](const Shape& shape) { return shape.Turned({}, -0.62); };
            site.Shadow({-10, -2}, 96, 11);
            barrel.Solid(aimed(Box({-74, -36, 176, 72}, 30)), color);
            for (double x : {-34, 50}) barrel.Fill(aimed(Star({x, 0}, 17, 8)), kCream);
            barrel.Solid(aimed(Box({86, -42, 22, 84}, 9)), kGold);
            barrel.Put(kMasks, {106, -52}, Pose::Hanging, 66);
            site.Solid(Circle({-22, -38}, 38), kGold);
            site.Solid(Star({-22, -38}, 30, 13, 8), color.Darker(0.25));
          }};
}

Piece Hoop(const Things& jumpers) {
  // Capturing with [=] copies jumpers, which is needed because the drawing can run after the
  // caller's argument is gone.
  return {150, 210, [=](const Site& site) {
            const Point middle{0, -134};
            site.Shadow({0, -4}, 36, 8);
            site.Rod(Line({{0, -6}, {0, -80}}), kIron, 6);
            site.Solid(Oval({0, -6}, 30, 8), site.Accent());
            // Sixteen flames. The 0.1 taken off the limit keeps rounding in the summed angle from
            // adding a seventeenth over the first.
            for (double a = 0; a < 2 * kPi - 0.1; a += kPi / 8) {
              const Point root = middle + Polar(a, 54);
              // The shift of 14 makes the flames rise: a tip is 32 above its root at the top of
              // the hoop and only 4 below it at the bottom.
              site.Fill(Leaf(root, root + Polar(a, 18) - Point{0, 14}, 14),
                        Vertical(0xff6a30, 0xffc030));
            }
            site.Rod(Circle(middle, 54), kGold, 7);
            site.Put(jumpers, middle + Point{0, 34}, Pose::Flying, 74);
          }};
}

Piece BallBalancer() {
  return {110, 250, [](const Site& site) {
            const Shape ball = Circle({0, -46}, 46);
            site.Solid(ball, site.Accent());
            site.Within(ball).Fill(Box({-46, -62, 92, 32}), kCream);
            site.Fill(Star({0, -45}, 14, 6), site.Accent());
            site.Shadow({0, -2}, 40, 8);
            DrawPerson(site.At({0, -88}), Stance::Dancing, kMasks);
          }};
}

Piece Juggler() {
  return {200, 270, [](const Site& site) {
            DrawPerson(site, Stance::Cheering, kMasks);
            for (Point at : {Point{-74, -132}, {-38, -200}, {38, -204}, {74, -136}})
              site.Put(kFruit + kSports, at, Pose::Flying, 50);
          }};
}

}  // namespace

// A circus tent whose audience is all faces.
void StageCircus(Scene& scene) {
  Chance& chance = scene.chance;
  const Site site(scene);
  const double width = scene.bounds.w, eaves = chance.Between(90, 120);
  // Truncated to whole tiers: a picture 1400 high gets 3 to 6.
  const int tiers = scene.bounds.h * chance.Between(0.33, 0.55) / kTierHeight;
  const Rect stand{0, eaves + 34, width, tiers * kTierHeight};
  // Some of the faces wear glasses.
  scene.Depicts(U"🕶");
  const Color canvas = scene.Accent(), seats = chance.Pick(kSeats);
  site.Fill(Box({0, 0, width, stand.y + 2}), seats.Darker(0.55));

  const Rect entrance =
      Rect::Standing({width * chance.Between(0.2, 0.8), stand.Bottom()}, 270, 2 * kTierHeight);
  for (int i = 0; i < tiers; ++i)
    StageTier(scene, stand.Cell(0, 1, i, tiers), entrance, seats.Mixed(canvas, i % 2 * 0.25));
  PaintBigTop(scene, eaves, canvas);
  const Site gate = site.AtDepth(stand.Bottom());
  gate.Fill(Box(entrance), Vertical(kInk, canvas.Darker(0.4)));
  DrawPerson(gate.At(entrance.At(0.5, 1) - Point{0, 4}), Stance::Cheering, kMasks);
  DrawCurtains(gate, entrance, 0xd6384f);
  gate.Rod(Line({entrance.At(0, 1), entrance.At(0, 0), entrance.At(1, 0), entrance.At(1, 1)}),
           kGold, 9);
  scene.Occupy(stand.Inset(0, 16));

  const Rect floor{0, stand.Bottom(), width, scene.bounds.h - stand.Bottom()};
  // The ring is wider than the picture and runs out of it at the front.
  const Color sawdustColor =
      chance.Pick({Color(0xf0c47e), canvas.Lighter(0.45), seats.Lighter(0.5)});
  const Rect ring{-width * 0.35, floor.y + 30, width * 1.7, floor.h * 1.2};
  site.Fill(Box(floor), seats.Darker(0.4));
  site.Fill(Oval(ring), Vertical(sawdustColor, sawdustColor.Lighter(0.6)));
  const Point middle = floor.At(0.5, 0.58);
  // Squeezes heights about the middle so that circles lie flat on the floor: with a width of 1000
  // and a floor.h of 600, a point 360 above the middle ends up 216 above it.
  const auto flattened = [&](Point p) {
    return Point{p.x, std::lerp(middle.y, p.y, floor.h / width)};
  };
  site.Stroke(Circle(middle, width * 0.36).Mapped(flattened), kCream.Faded(0.7), 10);
  site.Fill(Star(middle, width * 0.34, width * 0.15, 8).Mapped(flattened),
            sawdustColor.Darker(0.2).Faded(0.4));
  site.Rod(Oval(ring.Moved(0, 14)), canvas.Darker(0.2), 26);
  site.Rod(Oval(ring), canvas, 24);
  // Between kPi and 2 * kPi the sine is negative, so the stars follow the far half of the ring's
  // edge.
  for (double a = kPi; a < 2 * kPi; a += kPi / 36)
    site.Fill(Star(ring.At(0.5 + std::cos(a) / 2, 0.5 + std::sin(a) / 2), 8, 4), kCream);
  DrawConfetti(site, floor.Inset(0, 50).Moved(0, 50));

  const Things animals = U"🐘🦭🐒🐩🦒🐎🐧🦩🦘🐅🐪🦜";
  const Ground sawdust(scene, {0, floor.y + 130, width, floor.h - 142}, 0.9, 1.02);
  sawdust.Place(Juggler(), middle + Point{0, 40});
  sawdust.Place(chance.Pick({Stall(kMasks), Stall(kSweets + kDrinks)}),
                {chance.Pick({160.0, width - 160}), floor.y + chance.Between(300, floor.h - 20)});
  sawdust.ArrangeSome({Cannon(), Hoop(animals), BallBalancer(), Chest(kParty + kAccessories),
                       Trolley(kInstruments), LongTable(290, kToys + kOrnaments), Pedestal(animals),
                       Person(Stance::Dancing, kMasks), Pedestal(animals), BalloonSeller(),
                       Pedestal(animals), Person(Stance::Waving, kSmileys), Juggler(),
                       Crate(kSports), Pedestal(animals), SideTable(kParty),
                       Person(Stance::Cheering, kSmileys)});
  sawdust.Scatter(kParty + kSports + kInstruments + kShoes + animals + U"🚲🪣🧳", 180);
}

}  // namespace lookwell::studio
