#include "desktop/sdl/sdl_image_decoder.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <utility>

// Needs <cstdio> before it.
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
};

[[noreturn]] void EscapeFromJpeg(j_common_ptr jpeg) {
  std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->escape, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// Decodes a JPEG straight into 32-bit pixels. Through SDL2_image a picture would exist twice while
// it is converted, and level backgrounds are large. Anything the codec refuses, or cannot give as
// 32-bit colour, is left to SDL2_image. Holds nothing that a jump out of the codec would skip.
bool DecodeJpeg(std::string_view bytes, int maxSide, Bitmap& bitmap) {
  jpeg_decompress_struct jpeg;
  JpegErrors errors;
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = EscapeFromJpeg;
  errors.manager.output_message = IgnoreJpegMessage;
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_decompress(&jpeg);
    return false;
  }
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  // Blue, green, red and an opaque alpha: 0xAARRGGBB in memory.
  jpeg.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&jpeg);
  const bool fits = jpeg.output_width >= 1 && jpeg.output_height >= 1 &&
                    std::cmp_less_equal(std::max(jpeg.output_width, jpeg.output_height), maxSide);
  if (fits) {
    bitmap.width = static_cast<int>(jpeg.output_width);
    bitmap.height = static_cast<int>(jpeg.output_height);
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    while (jpeg.output_scanline < jpeg.output_height) {
      auto* row =
          reinterpret_cast<JSAMPLE*>(&bitmap.pixels[jpeg.output_scanline * jpeg.output_width]);
      jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
  }
  jpeg_destroy_decompress(&jpeg);
  return fits;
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
  if (auto bitmap = std::make_shared<Bitmap>();
      IsJpeg(bytes) && DecodeJpeg(bytes, maxSide, *bitmap)) {
    bitmap->isOpaque = true;
    return bitmap;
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
