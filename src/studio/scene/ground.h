#pragma once

#include <functional>

#include "studio/scene/site.h"

namespace lookwell::studio {

// A prop that is yet to be placed: the room it takes above its foot, and how to build it there.
struct Piece {
  double width;
  double height;
  std::function<void(const Site&)> build;
};

// A stretch of floor, land or water on which things look larger the nearer they are.
class Ground {
 public:
  // `area` is where feet may be, in the scene's coordinates.
  Ground(Scene& scene, Rect area, double farScale = 1, double nearScale = 1);

  // Builds the piece just there, facing either way, and keeps others away from it.
  void Place(const Piece& piece, Point foot) const;
  // Finds free places for the pieces, first come first served. The counts given to Arrange and
  // Scatter are for a picture of normal size, and grow with the picture.
  void Arrange(const std::vector<Piece>& pieces, int rounds = 1) const;
  void Scatter(const Things& things, int count, Pose pose = Pose::Standing) const;
  // Stands as many of the pieces as fit side by side along the area's far edge, in any order, and
  // returns the room that each took.
  std::vector<Rect> LineUp(std::vector<Piece> pieces, double maxHeight = 1e9) const;

 private:
  double ScaleAt(double y) const;
  Rect RoomFor(const Piece& piece, Point foot) const;
  int Grown(int count) const;

  Scene& scene;
  Rect area;
  double farScale;
  double nearScale;
};

}  // namespace lookwell::studio
