#pragma once

#include <string>

#include "engine/graphics/text_layout.h"
#include "engine/widgets/graphic.h"

namespace lookwell {

// Text that wraps at its rectangle's width and shrinks until it fits. Pointers pass through it
// unless it is made a raycast target.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  const std::string& GetText() const { return request.text; }
  void SetText(const std::string& text) { Object().SetVisibleValue(request.text, text); }
  const Font& GetFont() const { return request.font; }
  void SetFont(const Font& font) { Object().SetVisibleValue(request.font, font); }
  // The em size in canvas units when there is room for it.
  float FontSize() const { return request.fontSize; }
  void SetFontSize(float size) { Object().SetVisibleValue(request.fontSize, size); }
  bool Wraps() const { return request.wraps; }
  void SetWraps(bool wraps) { Object().SetVisibleValue(request.wraps, wraps); }
  // One of the Anchor points.
  void SetAlignment(Vec2 value) { Object().SetVisibleValue(alignment, value); }
  // A copy of the text this far below it.
  void SetShadow(Color color, float drop);

  // The lines and the size that they have shrunk to.
  const TextLayout& Layout() const;
  // The part of its local space that the lines take up.
  Box LinesBox() const;

  void Draw(Painter& painter) const override;

 private:
  TextRequest request;
  Vec2 alignment = Anchor::kCenter;
  Color shadowColor = Color::Clear();
  float shadowDrop = 0;

  mutable TextRequest laidOut;
  mutable TextLayout layout;
};

}  // namespace lookwell
