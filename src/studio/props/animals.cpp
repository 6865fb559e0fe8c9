/*
 * Draws hamsters, bunnies and dogs from simple shapes laid one over another, so the order of the
 * calls decides what hides what. The origin is on the ground under the animal, and y is negative
 * above it. Hamster and bunny draw their ears and then share one body, while both dogs share a
 * head and a collar. Coats, breeds and poses are drawn from site.chance along the way, so an added
 * or moved draw changes the choices after it.
 */
#include "studio/props/animals.h"

namespace lookwell::studio {
namespace {

constexpr Color kPink = 0xf7a3a8;
constexpr Color kRodentCoats[] = {0xf2a950, 0xe8934a, 0xf5c98a, 0xb9aeb4, 0xc98a5a};
constexpr Color kBunnyCoats[] = {0xfaf3ee, 0xd9b48f, 0xc2bac6, 0xf0dcc0};

struct Breed {
  Color coat;
  // Also colours the tail and, on a spotted breed, the patches.
  Color ears;
  // Decides the shape of the ears and also whether they go behind the head or in front of it.
  bool prickEared;
  bool spotted;
};

constexpr Breed kBreeds[] = {
    {0xeab562, 0xcf9040, false, false}, {0xfaf6f0, 0x3c3644, false, true},
    {0xe8914a, 0xe8914a, true, false},  {0x8c92a6, 0x646a80, true, false},
    {0x96603c, 0x6b4029, false, false}, {0xf7ead6, 0xb9733e, false, true},
    {0x565062, 0x3c3644, false, false}, {0xf3dfc0, 0xe0c096, true, false},
};

// `apart` is measured from the middle of the face to one eye, so 13.5 puts the eyes 27 apart. The
// white glint is shifted the same way in both eyes, not mirrored, as if lit from one side.
void DrawEyes(const Site& face, double apart, double radius) {
  for (double side : {-1, 1}) {
    face.Fill(Oval({side * apart, 0}, radius, radius * 1.15), kInk);
    face.Fill(Circle({side * apart + 1.2, -1.6}, radius * 0.38), kWhite);
  }
}

// Two arcs that start together under the nose and curl outwards. The second ends at 0.74, which is
// about pi - 2.4, and so mirrors the first.
void DrawMouth(const Site& nose, double width) {
  nose.Stroke(Shape()
                  .Arc({-width, 3}, width, width, 0, 2.4)
                  .Add(Shape().Arc({width, 3}, width, width, kPi, 0.74)),
              0x5e3a36, 1.6);
}

// The body and face that hamsters and bunnies share.
void DrawPlumpBody(const Site& site, Color coat) {
  site.Shadow({0, -2}, 34, 7);
  const Shape body = Shape()
                         .Move({0, -1})
                         .Curve({-52, 1}, {-42, -78}, {0, -78})
                         .Curve({42, -78}, {52, 1}, {0, -1})
                         .Close();
  site.Solid(body, coat);
  site.Fill(Oval({0, -20}, 22, 18)
                .Add(Oval({-14, -42}, 16, 12))
                .Add(Oval({14, -42}, 16, 12))
                .Add(Oval({0, -52}, 7, 16)),
            kCream);
  site.Solid(Oval({-17, -2}, 9, 4.5).Add(Oval({17, -2}, 9, 4.5)), kPink);
  DrawEyes(site.At({0, -55}), 13.5, 4);
  site.Fill(Oval({-22, -43}, 6, 4).Add(Oval({22, -43}, 6, 4)), kPink.Faded(0.7));
  DrawMouth(site.At({0, -48}), 3.6);
  site.Fill(Oval({0, -48}, 3.8, 2.8), 0xe8707e);
  // The scarf crosses the place of the front paws, so an animal gets one or the other.
  if (site.chance.Odds(0.35)) {
    const Color scarf = site.Accent();
    site.Rod(Shape().Move({-33, -33}).Bend({0, -22}, {33, -33}).Move({17, -28}).Line({21, -13}),
             scarf, 6);
  } else {
    site.Solid(Oval({-10, -24}, 5.5, 4.5).Add(Oval({10, -24}, 5.5, 4.5)), kPink);
  }
}

// The origin is the centre of the head. Both ear loops run for every dog, and `prickEared` lets
// just one of them draw.
void DrawDogHead(const Site& head, const Breed& breed) {
  for (const Site& half : {head, head.Mirrored()}) {
    // Prick ears come before the head, which then covers their roots.
    if (!breed.prickEared) continue;
    half.Solid(Shape().Move({6, -22}).Bend({20, -48}, {28, -46}).Bend({34, -30}, {27, -6}).Close(),
               breed.ears);
    half.Fill(Polygon({{15, -22}, {25, -38}, {26, -16}}), kPink);
  }
  head.Solid(Oval({0, 0}, 30, 27), breed.coat);
  // One patch, round the right eye only, which DrawEyes puts at x = 12.5. The cream blaze drawn
  // next trims its inner edge.
  if (breed.spotted) head.Fill(Oval({13, -5}, 10, 12), breed.ears.Lighter(0.3));
  head.Fill(Oval({0, 12}, 17, 13).Add(Oval({0, -4}, 4.5, 18)), kCream);
  for (const Site& half : {head, head.Mirrored()}) {
    // Hanging ears come after the head, as they fall over its sides.
    if (breed.prickEared) continue;
    half.Solid(Shape()
                   .Move({17, -24})
                   .Curve({44, -28}, {46, 18}, {33, 16})
                   .Bend({24, 12}, {17, -24})
                   .Close(),
               breed.ears);
  }
  DrawEyes(head.At({0, -4}), 12.5, 3.8);
  // The tongue goes in before the mouth, whose line runs down to about 8 + 3 + 5.5 = 16.5 and so
  // passes over the tongue's top at 15.
  if (head.chance.Odds(0.7)) head.Fill(Box({-5, 15, 10, 14}, 5), 0xf2707e);
  DrawMouth(head.At({0, 8}), 5.5);
  head.Fill(Oval({0, 6}, 6.5, 4.8), kInk);
}

void DrawCollar(const Site& neck) {
  neck.Rod(Shape().Move({-17, 0}).Bend({0, 10}, {17, 0}), neck.Accent(), 5);
  neck.Solid(Circle({0, 11}, 4), kGold);
}

}  // namespace

void DrawHamster(const Site& site) {
  site.scene.Depicts(U"🐹");
  const Color coat = site.chance.Pick(kRodentCoats);
  // The body drawn afterwards covers the lower edge of the ears. Their top, at 73 + 11 = 84, is
  // the height that Hamster declares.
  site.Solid(Circle({-22, -73}, 11).Add(Circle({22, -73}, 11)), coat);
  site.Fill(Circle({-22, -73}, 6.5).Add(Circle({22, -73}, 6.5)), kPink);
  DrawPlumpBody(site, coat);
}

void DrawSittingDog(const Site& site) {
  site.scene.Depicts(U"🐕");
  const Breed breed = site.chance.Pick(kBreeds);
  site.Shadow({0, -2}, 38, 8);
  // The tail starts inside the body's outline, so it has to be drawn before the body.
  site.Rod(Shape().Move({24, -12}).Bend({48, -16}, {45, -44}), breed.ears, 8);
  site.Solid(Oval({-22, -15}, 15, 15).Add(Oval({22, -15}, 15, 15)), breed.coat.Darker(0.06));
  site.Solid(Oval({0, -36}, 25, 34), breed.coat);
  site.Fill(Oval({0, -42}, 13, 18), kCream);
  for (double x : {-11, 11}) {
    site.Rod(Line({{x, -26}, {x, -7}}), breed.coat, 11);
    // Covers the upper end of the leg with coat colour, so that it merges into the chest.
    site.Fill(Circle({x * 1.1, -32}, 8), breed.coat);
    site.Solid(Oval({x, -3}, 9, 5.5), kCream);
  }
  DrawCollar(site.At({0, -59}));
  // The chin reaches down to -83 + 27 = -56, which leaves the collar's tag, at -59 + 11 = -48, in
  // view.
  DrawDogHead(site.At({0, -83}), breed);
}

Piece Hamster() { return {76, 84, DrawHamster}; }

Piece Bunny() {
  return {76, 120, [](const Site& site) {
            site.scene.Depicts(U"🐇");
            const Color coat = site.chance.Pick(kBunnyCoats);
            // The left ear is always the same; the right one leans by chance, from nearly upright
            // to well outwards.
            for (Point tip : {Point{-22, -126}, Point{site.chance.Between(16, 38), -122}}) {
              const Point root{tip.x > 0 ? 11.0 : -11.0, -62};
              site.Solid(Leaf(root, tip, 22), coat);
              // The pink leaf runs 86% of the way to the tip: the left one ends near (-20.5,
              // -117), inside the coat's tip at (-22, -126).
              site.Fill(Leaf(root, root + (tip - root) * 0.86, 10), kPink);
            }
            DrawPlumpBody(site, coat);
          }};
}

Piece SittingDog() { return {92, 115, DrawSittingDog}; }

Piece RunningDog() {
  return {150, 110, [](const Site& site) {
            site.scene.Depicts(U"🐕");
            const Breed breed = site.chance.Pick(kBreeds);
            const double stride = site.chance.Between(2, 16);
            // Draws one hind and one front leg. `shift` moves both along the body, and a positive
            // `swing` sends the hind paw back and the front paw forward.
            const auto legs = [&](double shift, double swing, Color color) {
              site.Rod(Line({{-34 + shift, -34}, {-36 + shift - swing, -6}})
                           .Add(Line({{18 + shift, -34}, {20 + shift + swing, -6}})),
                       color, 11);
              site.Solid(
                  Oval({-33 + shift - swing, -4}, 9, 5).Add(Oval({23 + shift + swing, -4}, 9, 5)),
                  kCream);
            };
            site.Shadow({-4, -2}, 52, 8);
            site.Rod(Shape().Move({-44, -50}).Bend({-68, -56}, {-62, -82}), breed.ears, 8);
            // The far legs are darker, come first and swing the other way. With a stride of 12 the
            // near feet land at -48 and 32, the far ones at -22 and 26.
            legs(10, -stride / 3, breed.coat.Darker(0.15));
            legs(0, stride, breed.coat);
            // Hides the tops of the legs, which start at -34, within the body's -64 to -22.
            site.Solid(Box({-50, -64, 92, 42}, 21), breed.coat);
            if (breed.spotted)
              site.Fill(
                  Oval({-26, -50}, 11, 8).Add(Oval({-3, -38}, 7, 6)).Add(Oval({-36, -35}, 4, 4)),
                  breed.ears);
            DrawCollar(site.At({28, -53}));
            DrawDogHead(site.At({31, -76}), breed);
          }};
}

}  // namespace lookwell::studio
