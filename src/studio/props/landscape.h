#pragma once

#include "studio/scene/ground.h"

// Sky, land and water, in the scene's coordinates.
namespace lookwell::studio {

// Sun and clouds from the top of the picture down to `horizon`.
void PaintSky(Scene& scene, double horizon);
void PaintRainbow(Scene& scene, Point centre, double radius);
// Wooded ridges that rise above `horizon` and pale with distance.
void PaintHills(Scene& scene, double horizon, double height);
void PaintSkyline(Scene& scene, double horizon, double height);
// Grass with tufts and daisies, from the top of `area` down.
void PaintLawn(Scene& scene, Rect area);
// A gravel path that winds from `top` to the bottom of the picture.
void PaintPath(Scene& scene, double top);
// A stream across the picture with a footbridge, and what swims in it.
void StageStream(Scene& scene, double y);
// Leaves that reach in at the bottom corners, in front of everything.
void PaintNearLeaves(Scene& scene);
void PaintFence(Scene& scene, double foot, Color color);

// About 200 units wide, standing on its flat underside.
void DrawCloud(const Site& site);

Piece Pond(double width);

}  // namespace lookwell::studio
