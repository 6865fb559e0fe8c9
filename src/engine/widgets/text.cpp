/*
 * Fits a text to its rectangle and draws it line by line over a shadow. Layout() lays out again
 * only when the request or the rectangle's size has changed. LinesBox() and Draw() both build on
 * its cached result.
 */
#include "engine/widgets/text.h"

#include "engine/graphics/painter.h"

namespace lookwell {
namespace {

// Puts the middle of capital letters in the middle of their line.
constexpr float kBaselineBelowMiddleEms = 0.37f;

}  // namespace

void Text::SetShadow(Color color, float drop) {
  Object().SetVisibleValue(shadowColor, color);
  Object().SetVisibleValue(shadowDrop, drop);
}

const TextLayout& Text::Layout() const {
  TextRequest wanted = request;
  wanted.room = Rect().Size();
  if (wanted != laidOut) {
    layout = LayOutText(wanted);
    laidOut = std::move(wanted);
  }
  return layout;
}

Box Text::LinesBox() const {
  const Box box = Rect().LocalBox();
  const Vec2 corner = box.min + (box.Size() - Layout().Size()) * alignment;
  return {corner, corner + Layout().Size()};
}

void Text::Draw(Painter& painter) const {
  const TextLayout& fitted = Layout();
  const Box& box = painter.Bounds();
  const float lineHeight = fitted.fontSize * TextLayout::kLineHeightEms;
  const float top = box.max.y - (box.Size().y - fitted.Size().y) * (1 - alignment.y);
  float baseline = top - lineHeight / 2 - fitted.fontSize * kBaselineBelowMiddleEms;
  const float x = Lerp(box.min.x, box.max.x, alignment.x);
  for (const TextLayout::Line& line : fitted.lines) {
    // Drawn first so that the text covers it; scaling by the text's alpha fades both together.
    painter.DrawText(line.text, request.font, fitted.fontSize, {x, baseline - shadowDrop},
                     alignment.x, shadowColor.WithAlpha(shadowColor.a * color.a));
    painter.DrawText(line.text, request.font, fitted.fontSize, {x, baseline}, alignment.x, color);
    baseline -= lineHeight;
  }
}

}  // namespace lookwell
