/*
 * Draws a frame into a bitmap in memory with SDL's software renderer, and encodes a bitmap as a
 * PNG file. SavePng collects the whole encoded picture in a string before it opens the file, so a
 * failed encoding leaves a file that was already there untouched.
 */
#include "desktop/drawing/screenshot.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "desktop/drawing/sdl_renderer.h"
#include "desktop/sdl/sdl_surface.h"

namespace lookwell {

Bitmap DrawOffscreen(Vec2 size, FontLibrary& fonts, const std::function<void(IRenderer&)>& draw) {
  Bitmap bitmap{
      .width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .isOpaque = true};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  {
    // The surface shares the bitmap's pixels and the renderer draws on the surface. The block ends
    // the renderer first and then the surface, before the pixels are changed and returned.
    const SdlSurface surface = ViewAsSurface(bitmap);
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()), fonts);
    renderer.BeginFrame(size, {{0, 0}, size});
    draw(renderer);
    renderer.Present();
  }
  // Sets the alpha byte of each pixel, so that the pixels agree with isOpaque whatever blending
  // left there.
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000;
  return bitmap;
}

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
  // Encoded in memory, since SDL does not tell when writing to the file fails.
  std::string bytes;
  SDL_RWops* const memory = SDL_AllocRW();
  if (!memory) ThrowSdlError("Cannot encode " + file.string());
  memory->type = SDL_RWOPS_UNKNOWN;
  memory->hidden.unknown.data1 = &bytes;
  memory->size = [](SDL_RWops*) -> Sint64 { return -1; };
  memory->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  memory->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
  memory->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Frees the stream alone: the string it writes to belongs to SavePng.
  memory->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  if (IMG_SavePNG_RW(ViewAsSurface(bitmap).get(), memory, /*freedst=*/1) != 0)
    ThrowSdlError("Cannot encode " + file.string());

  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::size_t written = 0;
  // A write may take only part of the bytes, so each step goes on from what is written. An
  // interrupted one counts as zero bytes and is tried again.
  for (ssize_t step = 0; descriptor >= 0 && written < bytes.size(); written += step) {
    step = write(descriptor, bytes.data() + written, bytes.size() - written);
    if (step < 0 && errno == EINTR) step = 0;
    if (step < 0) break;
  }
  // Kept before close, which may set errno anew.
  const int error = descriptor < 0 || written < bytes.size() ? errno : 0;
  // The close stands first in the condition so that it runs after a failed write too.
  if ((descriptor >= 0 && close(descriptor) != 0) || error != 0) {
    throw std::runtime_error(
        fmt::format("Cannot write {}: {}", file.string(), std::strerror(error ? error : errno)));
  }
}

}  // namespace lookwell
