/*
 * Paints white symbols onto the caller's Pen in coordinates from 0 to 100 and keeps nothing
 * between calls. Solid parts go down first and holes are cut out of them through Pen::Erasing, so
 * the order of the calls decides the result. Some symbols build on others by mirroring them or by
 * striking them out. The shared signature lets icons.cpp store the functions as plain pointers.
 */
#include "studio/interface/glyphs.h"

namespace lookwell::studio::glyphs {
namespace {

constexpr Point kMiddle{50, 50};
constexpr double kBold = 17;

// Has to come last, since it cuts into what is already there. The erased band is 21 wide and the
// slash 9, which leaves a gap of 6 on either side.
void StrikeOut(Pen& pen) {
  const Shape slash = Line({{14, 14}, {86, 86}});
  pen.Erasing([&] { pen.Stroke(slash, kWhite, 21); });
  pen.Stroke(slash, kWhite, 9);
}

void Speaker(Pen& pen) {
  pen.FillRounded(Polygon({{11, 39}, {27, 39}, {47, 21}, {47, 79}, {27, 61}, {11, 61}}), kWhite, 5);
}

}  // namespace

void Play(Pen& pen) { pen.FillRounded(Polygon({{29, 19}, {82, 50}, {29, 81}}), kWhite, 9); }

void Pause(Pen& pen) {
  for (double x : {20, 57}) pen.Fill(Box({x, 12, 23, 76}, 9), kWhite);
}

void Home(Pen& pen) {
  pen.FillRounded(Polygon({{50, 14}, {88, 48}, {77, 48}, {77, 84}, {23, 84}, {23, 48}, {12, 48}}),
                  kWhite, 6);
  // The doorway runs down to 58 + 36 = 94, past the foot of the walls at 84, so the cut leaves no
  // sill.
  pen.Erasing([&] { pen.Fill(Arch({39, 58, 22, 36}), kWhite); });
}

void Close(Pen& pen) {
  pen.Stroke(Line({{22, 22}, {78, 78}}).Add(Line({{78, 22}, {22, 78}})), kWhite, kBold);
}

void Check(Pen& pen) { pen.Stroke(Line({{16, 53}, {39, 75}, {84, 26}}), kWhite, kBold); }

void Left(Pen& pen) { pen.Stroke(Line({{64, 16}, {30, 50}, {64, 84}}), kWhite, kBold); }

void Right(Pen& pen) {
  pen.Mirrored(50, [&] { Left(pen); });
}

void Replay(Pen& pen) {
  // The arc starts near (29, 29), where the arrowhead covers its end, and leaves a gap on the
  // left.
  pen.Stroke(Shape().Arc({50, 53}, 32, 32, -2.3, 2.65), kWhite, 15);
  pen.FillRounded(Polygon({{15, 15}, {41, 42}, {13, 44}}), kWhite, 4);
}

void Plus(Pen& pen) {
  pen.Stroke(Line({{50, 17}, {50, 83}}).Add(Line({{17, 50}, {83, 50}})), kWhite, 19);
}

void Info(Pen& pen) {
  pen.Fill(Circle({50, 18}, 12), kWhite);
  pen.Stroke(Line({{50, 48}, {50, 84}}), kWhite, 20);
}

void Sound(Pen& pen) {
  Speaker(pen);
  for (double r : {19, 38}) pen.Stroke(Shape().Arc({51, 50}, r, r, -0.8, 0.8), kWhite, 9);
}

void SoundOff(Pen& pen) {
  Speaker(pen);
  pen.Stroke(Line({{66, 38}, {90, 62}}).Add(Line({{90, 38}, {66, 62}})), kWhite, 9);
}

void Music(Pen& pen) {
  pen.Stroke(Line({{36, 75}, {36, 24}, {80, 14}, {80, 66}}), kWhite, 10);
  pen.Fill(Polygon({{36, 24}, {80, 14}, {80, 33}, {36, 43}}), kWhite);
  // The heads are flush with the outer edges of the stems: 25 + 16 = 36 + 5 and 69 + 16 = 80 + 5.
  for (Point head : {Point{25, 77}, Point{69, 68}}) pen.Fill(Oval(head, 16, 14), kWhite);
}

void MusicOff(Pen& pen) {
  Music(pen);
  StrikeOut(pen);
}

void Vibration(Pen& pen) {
  pen.Fill(Box({29, 10, 42, 80}, 10), kWhite);
  pen.Erasing([&] { pen.Fill(Box({37, 20, 26, 52}, 3), kWhite); });
  const Shape buzz = Line({{18, 30}, {9, 40}, {18, 50}, {9, 60}, {18, 70}});
  pen.Stroke(buzz, kWhite, 7);
  pen.Mirrored(50, [&] { pen.Stroke(buzz, kWhite, 7); });
}

void VibrationOff(Pen& pen) {
  Vibration(pen);
  StrikeOut(pen);
}

void Share(Pen& pen) {
  const std::vector<Point> nodes{{73, 22}, {24, 50}, {73, 78}};
  pen.Stroke(Line(nodes), kWhite, 9);
  for (Point node : nodes) pen.Fill(Circle(node, 16), kWhite);
}

void Video(Pen& pen) {
  pen.Fill(Box({5, 17, 90, 66}, 17), kWhite);
  pen.Erasing([&] { pen.FillRounded(Polygon({{41, 37}, {64, 50}, {41, 63}}), kWhite, 4); });
}

void Lock(Pen& pen) {
  // The legs end at 13 + 44 = 57, well inside the body that starts at 42, so no gap shows between
  // them.
  pen.Stroke(Arch({32, 13, 36, 44}), kWhite, 11);
  pen.Fill(Box({16, 42, 68, 51}, 12), kWhite);
  pen.Erasing([&] { pen.Fill(Circle({50, 62}, 8).Add(Box({46, 62, 8, 19}, 4)), kWhite); });
}

void Gear(Pen& pen) {
  pen.Fill(Circle(kMiddle, 34), kWhite);
  // A bar through the middle makes two opposite teeth, so four bars at steps of 45 degrees make
  // eight.
  for (int i = 0; i < 4; ++i)
    pen.Fill(Box({40, 5, 20, 90}, 6).Turned(kMiddle, i * kPi / 4), kWhite);
  // The bars cross the middle, so the hole has to be cut after them.
  pen.Erasing([&] { pen.Fill(Circle(kMiddle, 15), kWhite); });
}

void FullStar(Pen& pen) { pen.FillRounded(Star({50, 54}, 42, 21), kWhite, 6); }

void Cross(Pen& pen) {
  const Shape down = Shape().Move({17, 18}).Bend({54, 44}, {82, 84});
  pen.Stroke(down, kWhite, 21);
  pen.Mirrored(50, [&] { pen.Stroke(down, kWhite, 21); });
}

void Ring(Pen& pen) { pen.Stroke(Circle(kMiddle, 44), kWhite, 8); }

void SoftGlow(Pen& pen) {
  // Stacked falloffs round the cone of a single gradient into a bell.
  for (double r : {50, 43, 36, 29}) pen.Fill(Circle(kMiddle, r), Glow(kWhite.Faded(0.55)));
}

void Rays(Pen& pen) {
  constexpr int kRays = 12;
  Shape rays;
  for (int i = 0; i < kRays; ++i) {
    // Rays start 30 degrees apart and are 15 degrees wide, so the gaps are as wide as the rays.
    const double angle = 2 * kPi * i / kRays, half = kPi / kRays / 2;
    rays.Move(kMiddle).Arc(kMiddle, 50, 50, angle - half, angle + half).Close();
  }
  pen.Fill(rays, Glow(kWhite));
}

}  // namespace lookwell::studio::glyphs
