#include "desktop/sdl/sdl_image_decoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <utility>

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

}  // namespace

// Left to the first Decode, setting up the codecs would race between threads.
SdlImageDecoder::SdlImageDecoder() {
  SdlAllocationLimit::Install();
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_WEBP);
}

std::shared_ptr<Bitmap> SdlImageDecoder::Decode(std::string_view bytes, int maxSide) {
  if (bytes.empty() || bytes.size() > INT_MAX || HeaderClaimsMoreThan(bytes, maxSide))
    return nullptr;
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

}  // namespace lookwell
