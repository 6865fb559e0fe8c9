#pragma once

#include "engine/graphics/color.h"
#include "engine/objects/game_object.h"

namespace lookwell {

class Painter;

// A component that occupies its object's rectangle on the screen. By itself it draws nothing and
// only stops pointers.
class Graphic : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { Object().SetVisibleValue(color, value); }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

  // Whether pointers stop at it, however transparent it is.
  bool IsRaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { Object().SetVisibleValue(raycastTarget, value); }

  DrawingRole RoleInDrawing() const override { return DrawingRole::Graphic; }

  virtual void Draw(Painter& /*painter*/) const {}
  // It paints over all of its rectangle.
  virtual bool IsOpaque() const { return false; }
  // It paints nothing beyond its rectangle, as a shadow or a glyph may.
  virtual bool StaysInItsRectangle() const { return false; }

 protected:
  Color color;
  bool raycastTarget = true;
};

}  // namespace lookwell
