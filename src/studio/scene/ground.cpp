#include "studio/scene/ground.h"

#include "studio/scene/play_area.h"

namespace lookwell::studio {

Ground::Ground(Scene& scene, Rect area, double farScale, double nearScale)
    : scene(scene), area(area), farScale(farScale), nearScale(nearScale) {}

double Ground::ScaleAt(double y) const {
  return std::lerp(farScale, nearScale, area.h > 0 ? (y - area.y) / area.h : 0);
}

Rect Ground::RoomFor(const Piece& piece, Point foot) const {
  return Rect::Standing(foot, piece.width * ScaleAt(foot.y), piece.height * ScaleAt(foot.y));
}

int Ground::Grown(int count) const {
  return std::lround(count * scene.bounds.w * scene.bounds.h / (kPlayArea.w * kPlayArea.h));
}

void Ground::Place(const Piece& piece, Point foot) const {
  scene.Occupy(RoomFor(piece, foot));
  piece.build(Site(scene).Standing(foot, ScaleAt(foot.y)).Mirrored(scene.chance.Odds(0.5)));
}

void Ground::Arrange(const std::vector<Piece>& pieces, int rounds) const {
  constexpr int kTries = 300;
  for (int round = 0; round < Grown(rounds); ++round) {
    for (const Piece& piece : pieces) {
      const Rect feet = area.Inset(piece.width * 0.46, 0);
      for (int i = 0; i < kTries && feet.w > 0; ++i) {
        const Point foot{feet.x + scene.chance.Between(0, feet.w),
                         feet.y + scene.chance.Between(0, feet.h)};
        const Rect room = RoomFor(piece, foot);
        // What is tall may rise above the area, but most of it must be over its own ground.
        if (foot.y - area.y < std::min(room.h * 0.6, area.h * 0.6)) continue;
        if (!scene.IsFree(room.Inset(2, 6))) continue;
        Place(piece, foot);
        break;
      }
    }
  }
}

void Ground::Scatter(const Things& things, int count, Pose pose) const {
  constexpr int kTries = 40;
  constexpr double kElbowRoom = 5;
  // Smaller objects leave room for more of them.
  for (int n = Grown(count * (1 + 0.3 * scene.difficulty)); n > 0; --n) {
    for (int i = 0; i < kTries; ++i) {
      const Point foot{area.x + scene.chance.Between(30, area.w - 30),
                       area.y + scene.chance.Between(0, area.h)};
      const double size = scene.ObjectSize() * ScaleAt(foot.y);
      if (!scene.HasRoomFor({.box = Rect::Standing(foot, size + 2 * kElbowRoom, size)})) continue;
      const Object object = scene.Offer(things, foot, size, 2 * size, pose);
      if (!scene.HasRoomFor(object)) continue;
      scene.Add(object, foot.y);
      break;
    }
  }
}

std::vector<Rect> Ground::LineUp(std::vector<Piece> pieces, double maxHeight) const {
  constexpr double kMinGap = 6;
  // The earlier pieces are the ones sure of a place.
  std::vector<Piece> chosen;
  double spare = area.w;
  for (const Piece& piece : pieces) {
    if (piece.width * farScale + kMinGap > spare || piece.height * farScale > maxHeight) continue;
    spare -= piece.width * farScale + kMinGap;
    chosen.push_back(piece);
  }
  scene.chance.Shuffle(chosen);
  std::vector<Rect> taken;
  double x = area.x;
  for (const Piece& piece : chosen) {
    const double share = piece.width * farScale + kMinGap + spare / chosen.size();
    const Point foot{x + share / 2, area.y};
    Place(piece, foot);
    taken.push_back(Rect::Standing(foot, share, piece.height * farScale));
    x += share;
  }
  return taken;
}

}  // namespace lookwell::studio
