#pragma once

#include <SDL.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace lookwell {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

// The least that SDL needs to show a frame.
class BareWindow {
 public:
  BareWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      window = SDL_CreateWindow("Bare", 600, 0, kWindowWidth, kWindowHeight, 0);
      renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (!renderer) throw std::runtime_error(SDL_GetError());
  }
  BareWindow(const BareWindow&) = delete;
  ~BareWindow() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// The most memory that this process has held so far.
inline double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace lookwell
