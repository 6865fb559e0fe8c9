// Shows one empty frame, then prints its peak memory.

#include <cstdio>

#include "bench_window.h"

int main() {
  const lookwell::BareWindow bare;
  SDL_RenderClear(bare.renderer);
  SDL_RenderPresent(bare.renderer);
  std::printf("%f\n", lookwell::PeakMegabytes());
  std::fflush(stdout);
}
