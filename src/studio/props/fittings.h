#pragma once

#include <functional>

#include "studio/scene/site.h"

namespace lookwell::studio {

// Something on a wall that takes whatever room it is given.
using Fitting = std::function<void(const Site&, Rect)>;

Fitting Shelves(const Things& things);
// With a view and curtains; where it is too low for that, a shelf.
Fitting Window(const Things& onSill);
Fitting Pictures(const Things& subjects);
Fitting Pegboard(const Things& things);
Fitting Chalkboard(const Things& dishes);

// Strings that sag from one point to another.
void DrawBunting(const Site& site, Point from, Point to, double sag);
void DrawFairyLights(const Site& site, Point from, Point to, double sag);
void DrawPendantLamp(const Site& site, Point hook, double drop);

}  // namespace lookwell::studio
