#pragma once

#include <memory>
#include <string_view>

namespace lookwell {

// Throws std::runtime_error with SDL's own account of what went wrong.
[[noreturn]] void ThrowSdlError(std::string_view problem);

// Owns something that one of the SDL libraries made: `SdlHandle<SDL_Window, SDL_DestroyWindow>`.
template <class T, void (*Free)(T*)>
struct SdlDeleter {
  void operator()(T* made) const { Free(made); }
};
template <class T, void (*Free)(T*)>
using SdlHandle = std::unique_ptr<T, SdlDeleter<T, Free>>;

}  // namespace lookwell
