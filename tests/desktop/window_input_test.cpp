/*
 * Sends made-up SDL events through `WindowInput` with one fixed geometry, lets the application
 * run, and reads the touches and keys from `Input`.
 */
#include "desktop/window/window_input.h"

#include "support/test_application.h"

namespace lookwell {
namespace {

class WindowEvents : public testing::Test {
 protected:
  void Send(const SDL_Event& event) {
    input.Handle(event, geometry);
    app.RunFrames();
  }
  void Press(Uint8 button, int x, int y) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}});
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    Send({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}});
  }

  TestApplication app;
  WindowInput input;
  // Wide and of double density: the game takes the middle 1200 pixels.
  const WindowGeometry geometry{.points = {1000, 800}, .pixels = {2000, 1600}};
};

TEST_F(WindowEvents, TheLeftButtonIsOneFingerInTheGamesPixels) {
  Press(SDL_BUTTON_RIGHT, 500, 400);
  // x = 150 points is pixel 300, left of the game's area, which starts at (2000 - 1200) / 2 = 400.
  // The later press at x = 250 is pixel 500, so 100 within the game.
  Press(SDL_BUTTON_LEFT, 150, 400);
  EXPECT_TRUE(Input::Touches().empty());
  Press(SDL_BUTTON_LEFT, 250, 400);
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 800));
}

TEST_F(WindowEvents, FingersTakeTheLowestFreeId) {
  Finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 901, 0.25f, 0.25f);
  Finger(SDL_FINGERUP, 900, 0.5f, 0.5f);
  // Finger 900 had id 0 and has gone, so 902 takes 0 while 901 keeps 1.
  Finger(SDL_FINGERDOWN, 902, 0.75f, 0.75f);
  Finger(SDL_FINGERMOTION, 901, 0.5f, 0.25f);
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[0].fingerId, 1);
  // Finger positions are fractions of the window: 0.5 * 2000 - 400 = 600 and 0.25 * 1600 = 400.
  EXPECT_EQ(Input::Touches()[0].position, Vec2(600, 400));
  EXPECT_EQ(Input::Touches()[1].fingerId, 0);
}

TEST_F(WindowEvents, AHeldEscapeGoesBackOnce) {
  SDL_Event escape{
      .key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}};
  Send(escape);
  EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
  // SDL sets `repeat` on the further key-down events of a held key.
  escape.key.repeat = 1;
  Send(escape);
  EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
}

}  // namespace
}  // namespace lookwell
