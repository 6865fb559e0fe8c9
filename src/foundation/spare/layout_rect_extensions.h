#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

class LayoutRectExtensions {
 public:
  static void StretchToParentSize(RectTransform& rect);
  // Moves it into the parent and stretches it, with the parent's size as its size delta.
  static void SetAndStretchToParentSize(RectTransform& rect, RectTransform& parent);
  // Anchors it by its top left corner to its parent's, at its present size.
  static void SetTopAnchor(RectTransform& rect);
  // From its bottom left corner, at its scaled size.
  static Box GetWorldRect(const RectTransform& rect);
};

}  // namespace lookwell
