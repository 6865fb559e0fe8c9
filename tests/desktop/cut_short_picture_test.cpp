#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "desktop/drawing/screenshot.h"
#include "desktop/sdl/sdl_image_decoder.h"
#include "platform/bundle/image_end.h"
#include "platform/files.h"
#include "support/jpeg_bytes.h"
#include "support/temporary_folder.h"

namespace lookwell {
namespace {

using namespace std::string_literals;

// A level that stops early is refused, so every whole file that a maker's tools save must read as
// whole, though its data may hold the bytes of an end marker, as a thumbnail does.
TEST(CutShortPicture, IsToldFromAWholeOneInTheFormsThatToolsSave) {
  const TemporaryFolder folder;
  SavePng(Bitmap{64, 48, std::vector<std::uint32_t>(64 * 48, 0xFF204060)}, folder / "p.png");
  const std::array colour = {222, 168, 64};
  const std::string thumbnail = "Exif\0\0"s + FlatJpeg(16, 16, colour);
  const std::vector<std::pair<std::string, std::string>> files = {
      {"baseline", FlatJpeg(64, 48, colour)},
      {"progressive", FlatJpeg(64, 48, colour, {.isProgressive = true})},
      {"with a thumbnail", FlatJpeg(64, 48, colour, {.app1 = thumbnail})},
      {"YCCK", FlatJpeg(64, 48, colour, {.colours = JpegColours::kAdobeYcck})},
      {"PNG", Files::Read(folder / "p.png")},
  };
  SdlImageDecoder decoder;
  for (const auto& [form, file] : files) {
    SCOPED_TRACE(form);
    EXPECT_FALSE(IsCutShort(file));
    EXPECT_TRUE(decoder.Decode(file, 64));
    for (const std::size_t length : {file.size() * 6 / 10, file.size() - 8, std::size_t(12)}) {
      const auto cut = file.substr(0, length);
      EXPECT_TRUE(IsCutShort(cut)) << length;
      // The codec would draw what it lacks in grey.
      if (form != "PNG") {
        EXPECT_FALSE(decoder.Decode(cut, 64)) << length;
      }
    }
  }
  EXPECT_FALSE(IsCutShort(files[0].second + "\xFF\xD8 and more"));
  EXPECT_FALSE(IsCutShort("no picture"));
}

}  // namespace
}  // namespace lookwell
