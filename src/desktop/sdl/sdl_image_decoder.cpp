#include "desktop/sdl/sdl_image_decoder.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <utility>

// Need <cstdio> before them.
#include <jerror.h>
#include <jpeglib.h>

#include "desktop/sdl/sdl_allocation_limit.h"
#include "desktop/sdl/sdl_surface.h"
#include "platform/bundle/image_size.h"

namespace lookwell {
namespace {

constexpr std::size_t kCodecRoomBytes = 1 << 20;

// A few bytes can claim gigabytes of pixels, and SDL2_image cannot tell a size without decoding.
bool HeaderClaimsMoreThan(std::string_view bytes, int maxSide) {
  const auto size = ImageSize::DeclaredBy(bytes);
  return size && std::cmp_greater(std::max(size->width, size->height), maxSide);
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
  // Read after a jump out of the codec.
  volatile bool isCutShort = false;
};

[[noreturn]] void EscapeFromJpeg(j_common_ptr jpeg) {
  std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->escape, 1);
}

// The codec draws what a file that ends early lacks in grey, and says so only in a warning.
void NoteJpegMessage(j_common_ptr jpeg, int level) {
  if (level < 0 && jpeg->err->msg_code == JWRN_JPEG_EOF)
    reinterpret_cast<JpegErrors*>(jpeg->err)->isCutShort = true;
}

std::uint32_t Scaled(std::uint32_t value, std::uint32_t share) {
  return (value * share + 127) / 255;
}

// A row of CMYK, four bytes a pixel, into 0xAARRGGBB in its place. The Adobe marker tells that
// the values are stored inverted, 255 meaning no ink, as image editors save them.
void CmykToColour(std::uint32_t* row, std::size_t width, bool isInverted) {
  auto* bytes = reinterpret_cast<const unsigned char*>(row);
  for (std::size_t i = 0; i < width; ++i, bytes += 4) {
    std::uint32_t cmyk[4];
    for (int channel = 0; channel < 4; ++channel)
      cmyk[channel] = isInverted ? bytes[channel] : 255 - bytes[channel];
    row[i] = 0xFF000000 | Scaled(cmyk[0], cmyk[3]) << 16 | Scaled(cmyk[1], cmyk[3]) << 8 |
             Scaled(cmyk[2], cmyk[3]);
  }
}

enum class JpegDecoding { kDone, kRefused, kLeftToSdl };

// Decodes a JPEG straight into 32-bit pixels. Through SDL2_image a picture would exist twice while
// it is converted, which matters for large level backgrounds, and CMYK would come out with red and
// blue swapped. Refuses a file that ends early. Anything else that the codec refuses is left to
// SDL2_image. Holds nothing that a jump out of the codec would skip.
JpegDecoding DecodeJpeg(std::string_view bytes, int maxSide, Bitmap& bitmap) {
  jpeg_decompress_struct jpeg;
  JpegErrors errors;
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = EscapeFromJpeg;
  errors.manager.emit_message = NoteJpegMessage;
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_decompress(&jpeg);
    return errors.isCutShort ? JpegDecoding::kRefused : JpegDecoding::kLeftToSdl;
  }
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  const bool isCmyk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
  // Else blue, green, red and an opaque alpha: 0xAARRGGBB in memory.
  jpeg.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_BGRA;
  jpeg_start_decompress(&jpeg);
  const bool fits = jpeg.output_width >= 1 && jpeg.output_height >= 1 &&
                    std::cmp_less_equal(std::max(jpeg.output_width, jpeg.output_height), maxSide);
  if (fits) {
    bitmap.width = static_cast<int>(jpeg.output_width);
    bitmap.height = static_cast<int>(jpeg.output_height);
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    while (jpeg.output_scanline < jpeg.output_height) {
      std::uint32_t* pixels = &bitmap.pixels[jpeg.output_scanline * jpeg.output_width];
      auto* row = reinterpret_cast<JSAMPLE*>(pixels);
      jpeg_read_scanlines(&jpeg, &row, 1);
      if (isCmyk) CmykToColour(pixels, jpeg.output_width, jpeg.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&jpeg);
  }
  jpeg_destroy_decompress(&jpeg);
  if (errors.isCutShort) return JpegDecoding::kRefused;
  return fits ? JpegDecoding::kDone : JpegDecoding::kLeftToSdl;
}

bool IsJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

}  // namespace

// Left to the first Decode, setting up the codecs would race between threads.
SdlImageDecoder::SdlImageDecoder() {
  SdlAllocationLimit::Install();
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_WEBP);
}

std::shared_ptr<Bitmap> SdlImageDecoder::Decode(std::string_view bytes, int maxSide) {
  if (bytes.empty() || bytes.size() > INT_MAX || HeaderClaimsMoreThan(bytes, maxSide))
    return nullptr;
  if (IsJpeg(bytes)) {
    auto bitmap = std::make_shared<Bitmap>();
    switch (DecodeJpeg(bytes, maxSide, *bitmap)) {
      case JpegDecoding::kDone: bitmap->isOpaque = true; return bitmap;
      case JpegDecoding::kRefused: return nullptr;
      case JpegDecoding::kLeftToSdl: break;
    }
  }
  const SdlAllocationLimit limit(sizeof(std::uint32_t) * maxSide * maxSide + kCodecRoomBytes);
  const SdlSurface image(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1));
  if (!image || std::min(image->w, image->h) < 1 || std::max(image->w, image->h) > maxSide)
    return nullptr;

  auto bitmap = std::make_shared<Bitmap>(CopyToBitmap(*image));
  bitmap->isOpaque =
      std::ranges::all_of(bitmap->pixels, [](auto pixel) { return pixel >> 24 == 0xFF; });
  return bitmap;
}

void SdlImageDecoder::OnThreadEnd() { SDL_TLSCleanup(); }

}  // namespace lookwell
