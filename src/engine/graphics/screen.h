#pragma once

#include "engine/core/geometry.h"

namespace lookwell {

// The screen, in pixels from the top left, and the camera that shows the canvas on it. The canvas
// is the reference size, made wider or taller to take the screen's shape.
class Screen {
 public:
  static constexpr Vec2 kReferenceCanvas{1080, 1920};

  static Vec2 Size();
  static Vec2 CanvasSize() { return Size() / PixelsPerUnit(); }
  static float PixelsPerUnit();

  static Affine WorldToScreen();
  static Vec2 ToScreen(Vec2 world) { return WorldToScreen().Apply(world); }
  static Vec2 ToWorld(Vec2 screen) { return WorldToScreen().Inverse().Apply(screen); }
  // The camera never moves: it looks at the world's origin.
  static constexpr Vec2 CameraPosition() { return {0, 0}; }

 private:
  friend class Application;
  static void SetSize(Vec2 pixels);
};

}  // namespace lookwell
