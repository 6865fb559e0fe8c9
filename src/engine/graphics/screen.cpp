/*
 * Keeps the screen's size as shared process state and derives the camera's scale and transform
 * from it on each call.
 */
#include "engine/graphics/screen.h"

#include <algorithm>

#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct ScreenState {
  Vec2 pixels = Screen::kReferenceCanvas;
};

}  // namespace

Vec2 Screen::Size() { return ProcessState<ScreenState>().pixels; }

float Screen::PixelsPerUnit() {
  const Vec2 ratio = Size() / kReferenceCanvas;
  // The smaller ratio keeps the whole reference canvas in view: 1080 by 2400 pixels gives min(1,
  // 1.25) = 1.
  return std::min(ratio.x, ratio.y);
}

Affine Screen::WorldToScreen() {
  return Affine::From(Size() / 2.f, 0, Vec2(1, -1) * PixelsPerUnit());
}

void Screen::SetSize(Vec2 pixels) {
  ProcessState<ScreenState>().pixels = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
}

}  // namespace lookwell
