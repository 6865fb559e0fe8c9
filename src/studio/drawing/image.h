#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "studio/drawing/color.h"

using cairo_surface_t = struct _cairo_surface;

namespace lookwell::studio {

// Pixels of premultiplied 0xAARRGGBB, transparent at first.
class Image {
 public:
  Image(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  uint32_t* Row(int y) { return pixels + static_cast<size_t>(y) * width; }
  const uint32_t* Row(int y) const { return pixels + static_cast<size_t>(y) * width; }
  Color At(int x, int y) const;
  // The average colour of what is opaque.
  Color MeanColor() const;
  cairo_surface_t* Surface() const { return surface.get(); }

  // Straight alpha, with colour bled into the transparent pixels so that scaling leaves no fringe.
  std::string ToPng() const;
  std::string ToJpeg(int quality) const;

 private:
  int width;
  int height;
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
  uint32_t* pixels;
};

}  // namespace lookwell::studio
