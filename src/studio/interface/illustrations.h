#pragma once

#include "studio/drawing/pen.h"

// Icons that are shown too large for an emoji bitmap, or whose emoji has English on it. Each fills
// a square of 100 units.
namespace lookwell::studio::illustrations {

void Magnifier(Pen& pen);
void WindowIcon(Pen& pen);
void GoldStar(Pen& pen);
void EmptyStar(Pen& pen);
// Three stars on a ribbon, of which so many are gold.
void StarRibbon(Pen& pen, int goldStars);
// The finger points up, with its tip at (40, 5).
void Hand(Pen& pen);
void Calendar(Pen& pen);

}  // namespace lookwell::studio::illustrations
