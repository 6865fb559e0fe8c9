/*
 * Keeps pixels in a cairo surface and gives them back as colours, PNG or JPEG. Cairo and Row work
 * on the same memory, where the channels are already multiplied by alpha; At and ToPng undo that
 * through Straight. ToPng also fills the blank pixels with nearby colour, and ToJpeg drops alpha.
 */
#include "studio/drawing/image.h"

#include <cairo.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace lookwell::studio {
namespace {

// Divides alpha out again, rounding to nearest: 64 under an alpha of 128 becomes (64 * 255 + 64) /
// 128 = 128. Fully transparent pixels become 0, which also avoids a division by zero. The cap
// keeps a channel from spilling into its neighbour.
uint32_t Straight(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return alpha ? pixel : 0;
  const auto channel = [&](int shift) {
    return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Gives each blank pixel of a line the colour of the pixel next to it.
void Bleed(uint32_t* first, int count, ptrdiff_t stride) {
  constexpr uint32_t kColorBits = 0xffffff;
  const auto take = [&](int to, int from) {
    if (first[to * stride] == 0) first[to * stride] = first[from * stride] & kColorBits;
  };
  // One step backwards comes first, so that both sides of a gap keep their own colour.
  for (int i = 1; i < count; ++i) take(i - 1, i);
  // A 0 0 0 B has become A 0 0 b B, and now turns into A a a b B, where small letters are colours
  // with zero alpha.
  for (int i = 1; i < count; ++i) take(i, i - 1);
  // Reaches the blanks before the first coloured pixel, which have nothing on their left. Going
  // from the end carries the colour through all of them.
  for (int i = count - 1; i > 0; --i) take(i - 1, i);
}

}  // namespace

Image::Image(int width, int height)
    : width(width),
      height(height),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
              cairo_surface_destroy),
      pixels(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()))) {
  // Cairo answers a bad size with an error surface rather than null, and that one has no pixel
  // data.
  if (!pixels) throw std::runtime_error("Cannot make an image of this size");
  // Cairo skips a surface that it believes is still blank, and Row writes behind its back.
  cairo_surface_mark_dirty(surface.get());
}

Color Image::At(int x, int y) const {
  const uint32_t pixel = Straight(Row(y)[x]);
  return Color(pixel).Faded((pixel >> 24) / 255.0);
}

// A running average over every fourth pixel both ways: the third opaque one found counts for a
// third. Opaque pixels need no Straight, as their channels are unscaled. With none found the
// result is black.
Color Image::MeanColor() const {
  constexpr int kStepPixels = 4;
  Color mean;
  int count = 0;
  for (int y = 0; y < height; y += kStepPixels) {
    for (int x = 0; x < width; x += kStepPixels) {
      if (Row(y)[x] >> 24 == 255) mean = mean.Mixed(Row(y)[x], 1.0 / ++count);
    }
  }
  return mean;
}

std::string Image::ToPng() const {
  std::vector<uint32_t> straight(Row(0), Row(height));
  for (uint32_t& pixel : straight) pixel = Straight(pixel);
  for (int y = 0; y < height; ++y) Bleed(&straight[y * width], width, 1);
  // Columns come after rows, so that rows without any colour take it from those above and below.
  for (int x = 0; x < width; ++x) Bleed(&straight[x], height, width);

  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_BGRA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound to allocate by; the encoder then sets `size` to the real length.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("Cannot encode a PNG: ") + png.message);
  }
  bytes.resize(size);
  return bytes;
}

std::string Image::ToJpeg(int quality) const {
  jpeg_compress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = width;
  jpeg.image_height = height;
  jpeg.input_components = 4;
  // The fourth byte is skipped, so a half-transparent pixel looks as if it lay on black.
  jpeg.in_color_space = JCS_EXT_BGRX;
  // Needs the colour space set first, and would reset the quality and sampling if it came after
  // them.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, quality, TRUE);
  // Colour at full resolution, or small red things smear when the player zooms in.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg.optimize_coding = TRUE;
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<JSAMPLE*>(const_cast<uint32_t*>(Row(y)));
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // Libjpeg allocates the buffer and may replace it as it grows, so pointer and size are read only
  // after finishing. Freeing it is left to the caller.
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

}  // namespace lookwell::studio
