#include "studio/props/fittings.h"
#include "studio/props/furniture.h"
#include "studio/props/patterns.h"
#include "studio/props/people.h"
#include "studio/props/street_furniture.h"
#include "studio/props/theatre.h"
#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

constexpr double kTierHeight = 116;

void PaintBigTop(Scene& scene, double eaves, Color color) {
  const Site site(scene);
  const Rect rim{-200, eaves, scene.bounds.w + 400, 0};
  const int panels = rim.w / 84;
  const Point peak{scene.bounds.w * scene.chance.Between(0.35, 0.65), -150};
  for (int i = 0; i < panels; ++i) {
    const Point a = rim.Cell(i, panels).At(0, 0), b = rim.Cell(i, panels).At(1, 0);
    const Color cloth = i % 2 ? kCream : color;
    site.Fill(Polygon({peak, a, b}), Vertical(cloth.Darker(0.45), cloth));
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
    if (gap.Inset(-30, 0).Contains(Point{x, ledge})) continue;
    row.Solid(Arch(Rect::Standing({x, ledge}, 58, 62)), color.Lighter(0.35));
    if (scene.chance.Odds(0.36)) {
      places.push_back(x);
      continue;
    }
    const Stance stance =
        scene.chance.Pick({Stance::Sitting, Stance::Sitting, Stance::Waving, Stance::Cheering});
    DrawPerson(row.At({x, ledge + 50}, 0.86).Within(Box({-80, -200, 160, 150})), stance,
               scene.chance.Odds(0.3) ? kMasks : kSmileys);
  }
  const Rect parapet{-4, ledge, tier.w + 8, 26};
  row.Solid(Box(parapet), color);
  row.Fill(Scallops({parapet.x, ledge, parapet.w, 9}, 24), kCream);
  row.Solid(Box({parapet.x, ledge - 3, parapet.w, 7}), kGold);
  for (double x : places) row.Put(snacks, {x, ledge - 2});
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
  const int tiers = scene.bounds.h * chance.Between(0.4, 0.5) / kTierHeight;
  const Rect stand{0, eaves + 34, width, tiers * kTierHeight};
  const Color canvas = scene.Accent(), seats = scene.Accent();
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
  scene.Occupy(stand.Inset(0, 16));

  const Rect floor{0, stand.Bottom(), width, scene.bounds.h - stand.Bottom()};
  const Rect ring = floor.Inset(24, 40).Moved(0, -6);
  site.Fill(Box(floor), Lit(seats.Darker(0.3)));
  site.Rod(Oval(ring.Moved(0, 12)), canvas.Darker(0.2), 26);
  site.Fill(Oval(ring), Vertical(0xecc587, 0xf9e3b0));
  site.Fill(Star(ring.Centre(), ring.w * 0.3, ring.w * 0.13, 8).Mapped([&](Point p) {
    return Point{p.x, std::lerp(ring.Centre().y, p.y, ring.h / ring.w)};
  }),
            canvas.Faded(0.25));
  site.Rod(Oval(ring), canvas, 24);
  for (double a = 0; a < 2 * kPi - 0.1; a += kPi / 18)
    site.Fill(Circle(ring.At(0.5 + std::cos(a) / 2, 0.5 + std::sin(a) / 2), 6), kCream);
  DrawConfetti(site, floor.Inset(0, 50).Moved(0, 50));

  const Things animals = U"🐘🦭🐒🐩🦒🦓🐧🦩🦘🐅🐪🦜";
  const Ground sawdust(scene, {0, floor.y + 60, width, floor.h - 72}, 0.9, 1.02);
  sawdust.Arrange({chance.Pick({Stall(kMasks), Handcart(kSweets)}), Juggler(),
                   Chest(kParty + kAccessories), Trolley(kInstruments), Pedestal(animals),
                   Person(Stance::Dancing, kMasks), Pedestal(animals), BalloonSeller(),
                   Pedestal(animals), Person(Stance::Waving, kSmileys)});
  sawdust.Scatter(kParty + kSports + kInstruments + kShoes + animals + U"🚲🪣🧳", 34);
}

}  // namespace lookwell::studio
