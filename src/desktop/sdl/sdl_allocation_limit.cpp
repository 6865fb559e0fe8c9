#include "desktop/sdl/sdl_allocation_limit.h"

#include <SDL_stdinc.h>

#include <cstdlib>
#include <limits>
#include <utility>

namespace lookwell {
namespace {

thread_local std::size_t limitBytes = std::numeric_limits<std::size_t>::max();

void* Allocate(std::size_t bytes) { return bytes > limitBytes ? nullptr : std::malloc(bytes); }

void* AllocateZeroed(std::size_t count, std::size_t bytes) {
  return bytes != 0 && count > limitBytes / bytes ? nullptr : std::calloc(count, bytes);
}

void* Reallocate(void* block, std::size_t bytes) {
  return bytes > limitBytes ? nullptr : std::realloc(block, bytes);
}

}  // namespace

// SDL's own functions are the C library's too, so blocks from before can still be freed.
void SdlAllocationLimit::Install() {
  SDL_SetMemoryFunctions(Allocate, AllocateZeroed, Reallocate, std::free);
}

SdlAllocationLimit::SdlAllocationLimit(std::size_t bytes)
    : previousBytes(std::exchange(limitBytes, bytes)) {}

SdlAllocationLimit::~SdlAllocationLimit() { limitBytes = previousBytes; }

}  // namespace lookwell
