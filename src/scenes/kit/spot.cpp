/*
 * Turns placements into small functions that Group applies to a new child, so a builder can take
 * any kind of placement as one argument. The other containers here are all made through Group.
 */
#include "scenes/kit/spot.h"

#include "engine/widgets/linear_layout.h"
#include "scenes/kit/theme.h"

namespace lookwell::kit {

Spot At(Vec2 anchor, Vec2 offset, Vec2 size) {
  // The values are captured by copy, so a spot can be kept and used after the call that made it.
  return [=](RectTransform& rect) { rect.Place(anchor, offset, size); };
}

// For widgets whose place a row or column decides. Elsewhere they sit in the middle of their
// parent.
Spot Sized(Vec2 size) { return At(Anchor::kCenter, {0, 0}, size); }

Spot Fill(Insets insets) {
  return [=](RectTransform& rect) { rect.Stretch(insets); };
}

Spot Top(float height, float offset, float sides) {
  return [=](RectTransform& rect) {
    // The width is relative to the parent's: with `sides` of 10 the strip is 20 narrower than its
    // parent.
    rect.DockTop(height, offset).SetSizeDelta({-2 * sides, height});
  };
}

Spot Bottom(float height, float offset, float sides) {
  return [=](RectTransform& rect) {
    rect.DockBottom(height, offset).SetSizeDelta({-2 * sides, height});
  };
}

GameObject& Group(GameObject& parent, std::string name, const Spot& spot) {
  GameObject& object = parent.AddChild(std::move(name));
  // The child is placed after it has joined its parent, because anchors and insets refer to the
  // parent's rect.
  spot(object.Rect());
  return object;
}

GameObject& Row(GameObject& parent, std::string name, float spacing, const Spot& spot) {
  GameObject& row = Group(parent, std::move(name), spot);
  row.Add<LinearLayout>().spacing = spacing;
  return row;
}

GameObject& Column(GameObject& parent, std::string name, float spacing, const Spot& spot) {
  // A column is a row with its direction switched, so both share the same LinearLayout, and
  // callers can fetch it to set padding.
  GameObject& column = Row(parent, std::move(name), spacing, spot);
  column.Get<LinearLayout>()->direction = LinearLayout::Direction::Column;
  return column;
}

GameObject& AboveBanner(GameObject& parent, std::string name) {
  return Group(parent, std::move(name), Fill({.bottom = theme::kBannerHeight}));
}

}  // namespace lookwell::kit
