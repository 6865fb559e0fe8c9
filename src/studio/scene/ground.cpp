/*
 * Finds room for props and loose objects on a stretch of ground and puts them there. Placing a
 * piece marks its room as occupied before the next search, so earlier pieces limit later ones.
 * Random choices come from the scene's chance, so changing the number or order of draws changes
 * the picture.
 */
#include "studio/scene/ground.h"

namespace lookwell::studio {

Ground::Ground(Scene& scene, Rect area, double farScale, double nearScale)
    : scene(scene), area(area), farScale(farScale), nearScale(nearScale) {}

double Ground::ScaleAt(double y) const {
  // A foot at area.y gets farScale, and so does any foot on an area without depth.
  return std::lerp(farScale, nearScale, area.h > 0 ? (y - area.y) / area.h : 0);
}

std::array<Rect, 2> Ground::RoomFor(const Piece& piece, Point foot) const {
  constexpr double kStemWidth = 64;
  // At scale 0.5, a piece 200 high with a stem of 80 has a body 60 high that starts 40 above the
  // foot.
  const double scale = ScaleAt(foot.y), stem = piece.stemHeight * scale;
  return {Rect::Standing(foot - Point{0, stem}, piece.width * scale, piece.height * scale - stem),
          Rect::Standing(foot, kStemWidth * scale, stem)};
}

bool Ground::Fits(const Piece& piece, Point foot) const {
  constexpr double kMaxWidthOnPath = 95;
  // An upright piece 200 tall asks for 120 of ground behind its foot. On ground only 100 deep the
  // cap makes that 70, which leaves the nearest 30 usable.
  const double top = area.y + std::min(piece.height * (piece.flat ? 0.8 : 0.6), area.h * 0.7);
  if (foot.y < top || !area.Inset(piece.width * 0.51 * ScaleAt(foot.y), 0).Contains(foot))
    return false;
  const Rect base = Rect::Standing(foot, piece.width, piece.height * (piece.flat ? 0.6 : 0.25));
  if (!limit(base.At(0, 0)) || !limit(base.At(1, 0)) || !limit(foot)) return false;
  return std::ranges::all_of(RoomFor(piece, foot), [&](Rect room) {
    return scene.IsFree(room.Inset(-3, -5)) &&
           (piece.width <= kMaxWidthOnPath || !scene.CrossesPath(room));
  });
}

// Of a few free places, takes the one with the most room about it, which spreads pieces evenly.
std::optional<Point> Ground::FindPlace(const Piece& piece) const {
  constexpr int kTries = 900, kChoices = 4;
  std::optional<Point> best;
  double mostRoom = -1;
  for (int i = 0, found = 0; i < kTries && found < kChoices; ++i) {
    const Point foot{area.x + scene.chance.Between(0, area.w),
                     area.y + scene.chance.Between(0, area.h)};
    if (!Fits(piece, foot)) continue;
    ++found;
    const double room = scene.DistanceToOccupied(RoomFor(piece, foot)[0].Centre());
    if (room > mostRoom) {
      mostRoom = room;
      best = foot;
    }
  }
  return best;
}

void Ground::Place(const Piece& piece, Point foot) const {
  // Neither the room nor the limit is tested here, so a caller that cares must have done so, as
  // Arrange does through FindPlace.
  for (Rect room : RoomFor(piece, foot)) scene.Occupy(room);
  piece.build(Site(scene).Standing(foot, ScaleAt(foot.y)).Mirrored(scene.chance.Odds(0.5)));
}

void Ground::Arrange(const std::vector<Piece>& pieces, int rounds) const {
  constexpr double kNormalArea = 1280 * 1640;
  // A scene of 1280 by 2460 is 1.5 times the normal area, so one round becomes two. Each round
  // runs through the whole list before any piece gets another turn.
  const int grown =
      std::max(1L, std::lround(rounds * scene.bounds.w * scene.bounds.h / kNormalArea));
  for (int round = 0; round < grown; ++round) {
    for (const Piece& piece : pieces) {
      if (const auto foot = FindPlace(piece)) Place(piece, *foot);
    }
  }
}

void Ground::ArrangeSome(const std::vector<Piece>& pieces) const {
  std::vector<Piece> chosen = pieces;
  chosen.insert(chosen.end(), pieces.begin(), pieces.end());
  scene.chance.Shuffle(chosen);
  // Four pieces make a list of eight, of which five are kept, so at least one comes twice. The
  // sort then puts wide pieces first, while there is still room for them.
  chosen.resize(pieces.size() + 1);
  std::ranges::stable_sort(chosen, std::greater(), &Piece::width);
  Arrange(chosen);
}

void Ground::Scatter(const Things& things, double spacing, Pose pose) const {
  constexpr int kTries = 60;
  constexpr double kElbowRoom = 4;
  for (int n = area.w / spacing * std::max(1.0, area.h / spacing); n > 0; --n) {
    for (int i = 0; i < kTries; ++i) {
      const Point foot{area.x + scene.chance.Between(30, area.w - 30),
                       area.y + scene.chance.Between(0, area.h)};
      // Giving up on this object, instead of trying elsewhere, keeps limited ground from being
      // crowded with the full number.
      if (!limit(foot)) break;
      const double size = kObjectSize * ScaleAt(foot.y);
      if (!scene.HasRoomFor({.box = Rect::Standing(foot, size + 2 * kElbowRoom, size)})) continue;
      const Object object = scene.Offer(things, foot, size, 2 * size, pose);
      // The object may be up to twice `size`, so passing the first test, made before anything was
      // chosen, is not enough.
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
    // The width left over is shared equally. At scale 1, pieces of 100 and 150 on an edge of 400
    // leave 138, so they get 175 and 225, which fill it.
    const double share = piece.width * farScale + kMinGap + spare / chosen.size();
    const Point foot{x + share / 2, area.y};
    Place(piece, foot);
    taken.push_back(Rect::Standing(foot, share, piece.height * farScale));
    x += share;
  }
  return taken;
}

}  // namespace lookwell::studio
