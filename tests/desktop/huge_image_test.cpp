/*
 * Hands the decoder tiny files that declare enormous pictures in several formats and checks that
 * each is refused without memory use climbing.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "desktop/sdl/sdl_image_decoder.h"

namespace lookwell {
namespace {

using namespace std::string_literals;

long PeakMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports kilobytes. The value is a peak, so memory that was freed again still counts.
  return usage.ru_maxrss >> 10;
}

TEST(SdlImageDecoder, AFewBytesCannotClaimGigabytes) {
  SdlImageDecoder decoder;
  // Decoding a tiny picture first keeps one-time setup costs out of the baseline.
  ASSERT_TRUE(decoder.Decode("P6 1 1 255\nrgb", 4096));
  const long before = PeakMegabytes();
  // At four bytes a pixel, 20000 by 20000 would take 1.6 GB.
  for (const std::string& file : {
           "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x4E\x20\0\0\x4E\x20"s,
           "P6 20000 20000 255\n"s,
           R"(<svg width="16000" height="16000"></svg>)"s,
           "P7 332\n#END_OF_COMMENTS\n30000 30000 255\n"s,
           "\x0A\x05\x01\x08\0\0\0\0\x30\x75\x30\x75"s + std::string(53, '\0') + "\x01\x31\x75" +
               std::string(60, '\0'),
           "gimp xcf file\0\0\0\x4E\x20\0\0\x4E\x20"s + std::string(20, '\0'),
           "/* XPM */\n\"30000 30000 1 1\",\n\". c #000000\",\n"s,
       }) {
    EXPECT_FALSE(decoder.Decode(file, 4096));
    EXPECT_LT(PeakMegabytes() - before, 100) << file;
  }
}

}  // namespace
}  // namespace lookwell
