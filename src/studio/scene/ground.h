#pragma once

#include <functional>

#include "studio/scene/site.h"

namespace lookwell::studio {

// A prop that is yet to be placed: the room it takes above its foot, and how to build it there.
struct Piece {
  double width;
  double height;
  std::function<void(const Site&)> build;
  // A flat piece must lie wholly on its ground, where an upright one may rise above it.
  bool flat = false;
  // The lower part of a piece on a stem leaves the ground to others.
  double stemHeight = 0;
};

inline constexpr bool kFlat = true;
inline constexpr bool kUpright = false;

// A stretch of floor, land or water on which things look larger the nearer they are.
class Ground {
 public:
  // `area` is where feet may be, in the scene's coordinates.
  Ground(Scene& scene, Rect area, double farScale = 1, double nearScale = 1);

  // Leaves out the places for which `isOnGround` is false.
  void Limit(std::function<bool(Point)> isOnGround) { limit = std::move(isOnGround); }

  // Builds the piece just there, facing either way, and keeps others away from it.
  void Place(const Piece& piece, Point foot) const;
  // Finds places for the pieces, first come first served. A picture larger than a normal one
  // gets more rounds.
  void Arrange(const std::vector<Piece>& pieces, int rounds = 1) const;
  // Arranges about as many pieces as it is given, but leaves some out and builds others twice.
  void ArrangeSome(const std::vector<Piece>& pieces) const;
  // Loose objects about `spacing` apart, wherever there is room.
  void Scatter(const Things& things, double spacing, Pose pose = Pose::Standing) const;
  // Stands as many of the pieces as fit side by side along the area's far edge, in any order, and
  // returns the room that each took.
  std::vector<Rect> LineUp(std::vector<Piece> pieces, double maxHeight = 1e9) const;

 private:
  double ScaleAt(double y) const;
  // The piece's body and its stem.
  std::array<Rect, 2> RoomFor(const Piece& piece, Point foot) const;
  bool Fits(const Piece& piece, Point foot) const;
  std::optional<Point> FindPlace(const Piece& piece) const;

  Scene& scene;
  Rect area;
  double farScale;
  double nearScale;
  std::function<bool(Point)> limit = [](Point) { return true; };
};

}  // namespace lookwell::studio
