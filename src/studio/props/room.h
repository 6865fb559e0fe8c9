#pragma once

#include "studio/props/fittings.h"
#include "studio/scene/ground.h"

namespace lookwell::studio {

enum class Flooring { Planks, Tiles };

// What is left to furnish of a room, in the scene's coordinates.
struct Room {
  Rect wall;
  Rect floor;
};

// Paints a room seen through its missing fourth wall.
Room PaintRoom(const Site& site, Rect frame, double floorDepth, Color wall, Flooring flooring);
void PaintWallpaper(const Site& site, Rect wall, Color color);
// A floor whose lines run together towards the back.
void PaintFloor(const Site& site, Rect floor, Color color, Flooring flooring);

// Lines the wall with the pieces and hangs the fittings, in turn, on what stays bare above them.
void FurnishWall(Scene& scene, Rect wall, const std::vector<Piece>& pieces,
                 const std::vector<Fitting>& fittings, double scale = 1);

}  // namespace lookwell::studio
