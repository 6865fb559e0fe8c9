#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace lookwell {

// How a JPEG holds its colours. Image editors that save for print write CMYK with the Adobe
// marker, and its values inverted: 255 is no ink. YCCK is such CMYK, transformed as YCbCr is.
enum class JpegColours { kRgb, kCmyk, kAdobeCmyk, kAdobeYcck };

struct JpegForm {
  JpegColours colours = JpegColours::kRgb;
  // Drawn coarse first, then finer, as a picture for the web may be.
  bool isProgressive = false;
  // The bytes of an APP1 segment, such as camera data with a thumbnail.
  std::string app1;
};

// A JPEG of one colour, red, green and blue.
inline std::string FlatJpeg(int width, int height, std::array<int, 3> rgb,
                            const JpegForm& form = {}) {
  const JpegColours colours = form.colours;
  std::vector<JSAMPLE> pixel;
  if (colours == JpegColours::kRgb) {
    pixel.assign(rgb.begin(), rgb.end());
  } else {
    const int black = 255 - std::ranges::max(rgb);
    for (const int value : rgb) {
      pixel.push_back(black == 255 ? 0 : (255 - value - black) * 255 / (255 - black));
    }
    pixel.push_back(black);
    if (colours != JpegColours::kCmyk) {
      for (auto& value : pixel) value = 255 - value;
    }
  }
  std::vector<JSAMPLE> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), pixel.begin(), pixel.end());

  jpeg_compress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = width;
  jpeg.image_height = height;
  jpeg.input_components = static_cast<int>(pixel.size());
  jpeg.in_color_space = colours == JpegColours::kRgb ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 95, TRUE);
  if (colours != JpegColours::kRgb) {
    jpeg_set_colorspace(&jpeg, colours == JpegColours::kAdobeYcck ? JCS_YCCK : JCS_CMYK);
    jpeg.write_Adobe_marker = colours != JpegColours::kCmyk;
  }
  if (form.isProgressive) jpeg_simple_progression(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  if (!form.app1.empty()) {
    jpeg_write_marker(&jpeg, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(form.app1.data()),
                      static_cast<unsigned>(form.app1.size()));
  }
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&jpeg, rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string file(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return file;
}

}  // namespace lookwell
