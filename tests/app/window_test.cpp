#include <SDL_hints.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <glm/ext/vector_int2.hpp>
#include <thread>

#include "app/driver/screen_contents.h"
#include "app/game_run.h"
#include "desktop/window/game_window.h"
#include "engine/graphics/screen.h"
#include "engine/objects/scenes.h"
#include "engine/widgets/image.h"
#include "support/child_process.h"

namespace lookwell {
namespace {

using namespace std::chrono_literals;

constexpr double kFrameSeconds = 1.0 / 60;

// Polls, since the display server answers in its own time.
bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(2ms)) {
    if (condition()) return true;
  }
  return false;
}

// The real window on a display of its own, played with real input events.
class Window : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Eventually([&] { return display.Output().ends_with('\n'); })) << display.Errors();
    setenv("DISPLAY", fmt::format(":{}", std::stoi(display.Output())).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // Or a message bus would be launched for every display.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    // A player who is past the first run gets the bare menu.
    Files::Write(data / "Preferences.json", R"({"GDPR_first": 1})");
  }

  // Runs an xdotool command on the game's window, which it calls %1.
  static bool Xdotool(const std::vector<std::string>& words) {
    std::vector<std::string> command{"xdotool", "search", "--name", "^Lookwell$"};
    command.insert(command.end(), words.begin(), words.end());
    return ChildProcess(command).Wait() == 0;
  }

  void Start() {
    // The OpenGL driver is not ours to keep clean under the sanitizers.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    game.emplace(
        RunOptions{.dataFolder = data.Path(), .locale = "de_DE", .screen = Vec2(270, 480)});
  }
  bool PlayUntil(const std::function<bool()>& condition) {
    return Eventually([&] {
      game->Frame(kFrameSeconds);
      return condition();
    });
  }
  long DrawnInOneSecond() {
    const long before = game->Window()->FramesDrawn();
    for (int frame = 0; frame < 60; ++frame) game->Frame(kFrameSeconds);
    return game->Window()->FramesDrawn() - before;
  }

  ChildProcess display{
      {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"}};
  TemporaryFolder data;
  std::optional<GameRun> game;
};

TEST_F(Window, AClickOpensTheSettingsAndEscapeClosesThem) {
  const auto settingsButton = [] { return ScreenContents::Current().Targets("ButtonSettings"); };
  const auto showsSettings = [&] {
    return settingsButton().empty() && ScreenContents::Current().Shows("Einstellungen");
  };
  Start();
  // Wider than 3:4, so the game lies 220 pixels from the left edge.
  ASSERT_TRUE(Xdotool({"windowsize", "%1", "800", "480", "windowfocus", "%1"}));
  ASSERT_TRUE(
      PlayUntil([&] { return Screen::Size() == Vec2(360, 480) && !settingsButton().empty(); }));
  EXPECT_EQ(ScreenContents::Current().scene, "Main");

  const glm::ivec2 middle = settingsButton().at(0).rect.Center();
  ASSERT_TRUE(Xdotool({"mousemove", "--window", "%1", std::to_string(220 + middle.x),
                       std::to_string(middle.y), "click", "1"}));
  ASSERT_TRUE(PlayUntil(showsSettings));
  DrawnInOneSecond();
  ASSERT_EQ(ChildProcess({"xdotool", "key", "Escape"}).Wait(), 0);
  EXPECT_TRUE(PlayUntil([&] { return !settingsButton().empty(); }));
}

TEST_F(Window, NothingIsDrawnWhileNothingChangesOrWhileMinimised) {
  Start();
  ASSERT_TRUE(PlayUntil([] { return Scenes::ActiveName() == "Main"; }));
  Scenes::Register("Still", [](GameObject& root) { root.Add<Image>(); });
  Scenes::Load("Still");
  ASSERT_TRUE(PlayUntil([&] { return DrawnInOneSecond() == 0; }));
  GameObject::Create("change").Add<Image>();
  EXPECT_GT(DrawnInOneSecond(), 0);

  ASSERT_TRUE(Xdotool({"windowunmap", "%1"}));
  ASSERT_TRUE(PlayUntil(Application::IsPaused));
  GameObject::Create("change").Add<Image>();
  EXPECT_EQ(DrawnInOneSecond(), 0);

  const long drawn = game->Window()->FramesDrawn();
  ASSERT_TRUE(Xdotool({"windowmap", "%1"}));
  EXPECT_TRUE(
      PlayUntil([&] { return !Application::IsPaused() && game->Window()->FramesDrawn() > drawn; }));
}

TEST_F(Window, TheProgramRunsWithoutSoundAndQuitsCleanlyWhenTerminated) {
  ChildProcess program({"env", "ASAN_OPTIONS=detect_leaks=0", ChildProcess::Program("lookwell"),
                        "--data-dir", data.Path()});
  ASSERT_TRUE(Eventually([] { return Xdotool({}); })) << program.Errors();
  EXPECT_EQ(program.Terminate(), 0) << program.Errors();
}

}  // namespace
}  // namespace lookwell
