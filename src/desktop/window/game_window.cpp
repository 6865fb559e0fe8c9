#include "desktop/window/game_window.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "desktop/sdl/sdl_surface.h"
#include "engine/application.h"
#include "engine/graphics/screen.h"

namespace lookwell {
namespace {

// Of the display's usable part, leaving room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr Vec2 kSmallestPoints{180, 320};

// Without an asked size, as much of the display as the game's shape allows. An asked size that the
// display cannot hold is scaled down to the same share of it, in its own shape.
Vec2 SizeOnDisplay(std::optional<Vec2> asked) {
  SDL_Rect usable{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Vec2 display(usable.w, usable.h);
  if (asked && glm::all(glm::lessThanEqual(*asked, display))) return *asked;
  const Vec2 shape = asked.value_or(Screen::kReferenceCanvas);
  const Vec2 room = display * kShareOfDisplay / shape;
  return glm::max(glm::round(shape * std::min(room.x, room.y)), Vec2(1));
}

SDL_Window* OpenWindow(Vec2 size) {
  SDL_Window* window =
      SDL_CreateWindow("Lookwell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) ThrowSdlError("Cannot open a window");
  return window;
}

}  // namespace

GameWindow::GameWindow(Role role, std::optional<Vec2> size, FontLibrary& fonts)
    : role(role),
      window(OpenWindow(SizeOnDisplay(size))),
      renderer(SDL_CreateRenderer(window.get(), -1,
                                  role == Role::Played ? SDL_RENDERER_PRESENTVSYNC : 0),
               fonts) {
  const Vec2 smallest = glm::min(kSmallestPoints, Geometry().points);
  SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
  // Only now: making the renderer may replace the window, which would flicker.
  SDL_ShowWindow(window.get());
}

void GameWindow::SetIcon(Bitmap icon) {
  SDL_SetWindowIcon(window.get(), ViewAsSurface(icon).get());
}

void GameWindow::DeliverEvents(Application& application) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (role == Role::Watched) continue;
    if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window, application);
    } else if (!minimized) {
      input.Handle(event, Geometry());
    }
  }
}

void GameWindow::Draw(Application& application) {
  if (role == Role::Played && (minimized || !(damaged || application.NeedsDrawing()))) return;
  // The factor is 1 unless a watched window has a size other than its game's.
  const Vec2 output = renderer.OutputSize();
  const Vec2 room = output / Screen::Size();
  const Vec2 shown = Screen::Size() * std::min(room.x, room.y);
  const Vec2 corner = glm::floor((output - shown) / 2.f);
  renderer.BeginFrame(Screen::Size(), {corner, corner + shown});
  application.Draw(renderer);
  renderer.Present();
  damaged = false;
  ++framesDrawn;
}

WindowGeometry GameWindow::Geometry() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  return {.points = {width, height}, .pixels = renderer.OutputSize()};
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& event, Application& application) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: application.SetScreenSize(ScreenSize()); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: damaged = true; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true, application); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetMinimized(false, application); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.CancelFingers();
      application.SetFocused(false);
      break;
  }
}

void GameWindow::SetMinimized(bool value, Application& application) {
  if (std::exchange(minimized, value) == value) return;
  damaged = true;
  input.CancelFingers();
  application.SetPaused(minimized);
}

}  // namespace lookwell
