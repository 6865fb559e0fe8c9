/*
 * Plays the game in a real window on a virtual X display, with clicks, keys and window changes
 * sent by xdotool. Some tests run the game inside the test process and step its frames themselves;
 * others start the finished program and read its terminal output and log files. The display and
 * the program answer in their own time, so the tests poll for a state before they act on it. One
 * test stands apart and compares two ways of drawing the same picture.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <glm/ext/vector_int2.hpp>
#include <thread>

#include "app/driver/screen_contents.h"
#include "app/game_run.h"
#include "desktop/device/log_file.h"
#include "desktop/drawing/font_library.h"
#include "desktop/drawing/sdl_renderer.h"
#include "desktop/window/game_window.h"
#include "engine/graphics/screen.h"
#include "engine/objects/scenes.h"
#include "engine/widgets/image.h"
#include "support/child_process.h"
#include "support/full_disk.h"
#include "support/mixed_frame.h"

namespace lookwell {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The game time that one call of Frame is given.
constexpr double kFrameSeconds = 1.0 / 60;

// Polls, since the display server answers in its own time.
bool Eventually(const std::function<bool()>& condition) {
  // The long limit matters only for a failure, as a condition that holds ends the wait at once.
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
    // Xvfb prints the number of the display it chose once it is ready. Waiting for the line break
    // makes sure that the whole number has arrived.
    ASSERT_TRUE(Eventually([&] { return display.Output().ends_with('\n'); })) << display.Errors();
    setenv("DISPLAY", fmt::format(":{}", std::stoi(display.Output())).c_str(), 1);
    // With either variable set, SDL could open the window somewhere other than on the test's
    // display.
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
    // The search fails when no window has exactly this title, so a call without further words
    // tells whether the game's window is there.
    std::vector<std::string> command{"xdotool", "search", "--name", "^Lookwell$"};
    command.insert(command.end(), words.begin(), words.end());
    return ChildProcess(command).Wait() == 0;
  }

  void Start(Vec2 screen = Vec2(270, 480)) {
    // The OpenGL driver is not ours to keep clean under the sanitizers.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The hints have to be set before the next line, which creates the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The German locale is why the tests look for German texts.
    game.emplace(RunOptions{.dataFolder = data.Path(), .locale = "de_DE", .screen = screen});
  }
  // Steps the game before each check, since nothing else moves it on inside the test process.
  bool PlayUntil(const std::function<bool()>& condition) {
    return Eventually([&] {
      game->Frame(kFrameSeconds);
      return condition();
    });
  }
  // Plays 60 frames of a sixtieth of a second and gives the number that really reached the screen.
  long DrawnInOneSecond() {
    const long before = game->Window()->FramesDrawn();
    for (int frame = 0; frame < 60; ++frame) game->Frame(kFrameSeconds);
    return game->Window()->FramesDrawn() - before;
  }

  // Members are destroyed in reverse order, so the game closes its window while its folder and
  // display still exist.
  ChildProcess display{
      {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"}};
  TemporaryFolder data;
  std::optional<GameRun> game;
};

TEST_F(Window, AClickOpensTheSettingsAndEscapeClosesThem) {
  // Empty as well when something covers the button, which is how the open settings are noticed
  // below.
  const auto settingsButton = [] { return ScreenContents::Current().Targets("ButtonSettings"); };
  const auto showsSettings = [&] {
    return settingsButton().empty() && ScreenContents::Current().Shows("Einstellungen");
  };
  Start();
  // Wider than 3:4, so the game lies 220 pixels from the left edge.
  ASSERT_TRUE(Xdotool({"windowsize", "%1", "800", "480", "windowfocus", "%1"}));
  // The resize arrives as an event some frames later. At a height of 480 the game is at most 360
  // wide, which leaves 440 pixels, 220 on either side.
  ASSERT_TRUE(
      PlayUntil([&] { return Screen::Size() == Vec2(360, 480) && !settingsButton().empty(); }));
  EXPECT_EQ(ScreenContents::Current().scene, "Main");

  const glm::ivec2 middle = settingsButton().at(0).rect.Center();
  // The target's position counts from the game's left edge and the mouse's from the window's,
  // hence the 220. The height is filled, so y needs no shift.
  ASSERT_TRUE(Xdotool({"mousemove", "--window", "%1", std::to_string(220 + middle.x),
                       std::to_string(middle.y), "click", "1"}));
  ASSERT_TRUE(PlayUntil(showsSettings));
  // Gives the settings a second to finish opening before the key is pressed.
  DrawnInOneSecond();
  // Names no window, so the key goes to the one in focus, which is why the game was given the
  // focus above.
  ASSERT_EQ(ChildProcess({"xdotool", "key", "Escape"}).Wait(), 0);
  EXPECT_TRUE(PlayUntil([&] { return !settingsButton().empty(); }));
}

TEST_F(Window, AnAskedSizeThatTheDisplayCannotHoldIsScaledDownInItsShape) {
  // The display is 1024 pixels high; nine tenths of it are left for the window.
  Start(Vec2(720, 1600));
  const Vec2 size = game->Window()->ScreenSize();
  // Nine tenths of 1024 is 921.6, rounded to 922. The width becomes 415, and the tolerance below
  // allows for that rounding.
  EXPECT_EQ(size.y, 922);
  EXPECT_NEAR(size.x / size.y, 720.f / 1600, 0.002);
  game.reset();
  Start(Vec2(600, 900));
  // 900 is less than 922, so this size is kept as asked.
  EXPECT_EQ(game->Window()->ScreenSize(), Vec2(600, 900));
}

TEST_F(Window, NothingIsDrawnWhileNothingChangesOrWhileMinimised) {
  Start();
  ASSERT_TRUE(PlayUntil([] { return Scenes::ActiveName() == "Main"; }));
  // A scene with nothing in it that moves, so that the drawing can come to a stop.
  Scenes::Register("Still", [](GameObject& root) { root.Add<Image>(); });
  Scenes::Load("Still");
  // The first second still draws the new scene, so this repeats until a whole second passes
  // without a drawn frame.
  ASSERT_TRUE(PlayUntil([&] { return DrawnInOneSecond() == 0; }));
  GameObject::Create("change").Add<Image>();
  EXPECT_GT(DrawnInOneSecond(), 0);

  ASSERT_TRUE(Xdotool({"windowunmap", "%1"}));
  ASSERT_TRUE(PlayUntil(Application::IsPaused));
  // A change that would be drawn if the window could be seen.
  GameObject::Create("change").Add<Image>();
  EXPECT_EQ(DrawnInOneSecond(), 0);

  // Taken before the window returns, so that the first frame after it is sure to count.
  const long drawn = game->Window()->FramesDrawn();
  ASSERT_TRUE(Xdotool({"windowmap", "%1"}));
  EXPECT_TRUE(
      PlayUntil([&] { return !Application::IsPaused() && game->Window()->FramesDrawn() > drawn; }));
}

// Copies from the sheet, moved up and drawn in runs, against copies from textures of their own,
// drawn one by one, on the machine's OpenGL renderer.
TEST_F(Window, OpenGlDrawsTheSheetsRunsAsItDrawsEachTextureAlone) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The OpenGL driver is not ours to keep clean under the sanitizers";
#endif
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("Sheet", 0, 0, 200, 200, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  FontLibrary fonts("en_US");
  const auto swatches = Swatches();
  // Draws the same frame on a new renderer and returns its pixels. Without a renderer they all
  // stay 0, which is told apart below.
  const auto drawn = [&](bool fillTheSheetFirst) {
    std::vector<std::uint32_t> pixels(200 * 200);
    SDL_Renderer* made = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!made) return pixels;
    // Drawing goes to a texture, so the result does not depend on what a hidden window keeps.
    SDL_Texture* canvas =
        SDL_CreateTexture(made, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 200, 200);
    SDL_SetRenderTarget(made, canvas);
    SdlRenderer renderer(made, fonts);
    renderer.BeginFrame({200, 200}, {{0, 0}, {200, 200}});
    // Pictures that take all the room, so that the swatches get textures of their own only.
    std::vector<std::shared_ptr<Bitmap>> fillers;
    while (fillTheSheetFirst && fillers.size() < 2000) {
      // Each filler is a picture of its own and stays referenced, so none can share or give up its
      // place before the swatches are drawn.
      fillers.push_back(std::make_shared<Bitmap>(
          Bitmap{24, 20, std::vector<std::uint32_t>(24 * 20, 0xFF000000 | fillers.size())}));
      renderer.Draw(Quad{fillers.back(), {{0, 0}, {24, 20}}, {{0, 0}, {24, 20}}});
    }
    renderer.BeginFrame({200, 200}, {{0, 0}, {200, 200}});
    DrawMixedFrame(renderer, swatches, [&] {
      // Presenting between the steps breaks up the runs, so the copies are drawn separately.
      if (fillTheSheetFirst) renderer.Present();
    });
    renderer.Present();
    // The last argument is the length of a row in bytes: 200 pixels of 4 bytes.
    SDL_RenderReadPixels(made, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 200 * 4);
    // Has to happen while the renderer still exists, since SDL frees a renderer's textures along
    // with it.
    SDL_DestroyTexture(canvas);
    return pixels;
  };
  const auto inRuns = drawn(false);
  const auto alone = drawn(true);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (std::ranges::count(inRuns, 0u) == 200 * 200) GTEST_SKIP() << "No OpenGL renderer";
  // A plain comparison, because a failure would otherwise print the pixels as lists.
  EXPECT_TRUE(inRuns == alone);
  // Two blank pictures would be equal too. Fewer than 20,000 of the 40,000 pixels may have the
  // first one's colour, so something was really drawn.
  EXPECT_LT(std::ranges::count(inRuns, inRuns[0]), 200 * 200 / 2);
}

// Under the sanitizers, cleanly means without a leak too, with the message bus looked for as on a
// player's desktop, where none may answer.
TEST_F(Window, TheProgramRunsWithoutSoundAndQuitsCleanlyWhenTerminated) {
  // Takes away the address that SetUp gave, so the program looks for a message bus by itself.
  ChildProcess program({"env", "-u", "DBUS_SESSION_BUS_ADDRESS", ChildProcess::Program("lookwell"),
                        "--data-dir", data.Path()});
  // The signal should meet a running game, not one that is still starting.
  ASSERT_TRUE(Eventually([] { return Xdotool({}); })) << program.Errors();
  EXPECT_EQ(program.Terminate(), 0) << program.Errors();
}

TEST_F(Window, TheTerminalShowsWarningsAndWhereTheWholeLogIsKeptForTheLastRuns) {
  const auto run = [&](std::vector<std::string> options) {
    // Written anew for each run, since the game moves the unreadable file aside and warns only
    // when it finds one.
    Files::Write(data / "GameSave.json", "not a save");
    std::vector<std::string> command{ChildProcess::Program("lookwell"), "--data-dir", data.Path()};
    command.insert(command.end(), options.begin(), options.end());
    ChildProcess program(command);
    EXPECT_TRUE(Eventually([] { return Xdotool({}); })) << program.Errors();
    EXPECT_EQ(program.Terminate(), 0) << program.Errors();
    return program.Errors();
  };
  const auto log = data / "logs/lookwell.log";
  // One run more than are kept, so that the oldest log has to go.
  for (int runs = 1; runs <= LogFile::kRunsKept + 1; ++runs) {
    const std::string terminal = run({});
    EXPECT_THAT(terminal, StartsWith(fmt::format("The whole log is in {}\n", log.string())));
    EXPECT_THAT(terminal, HasSubstr("\nwarning: [Storage] The unreadable file is kept as"));
    // Without the option, the terminal leaves out the info lines that the file has.
    EXPECT_THAT(terminal, Not(HasSubstr("info: ")));
    EXPECT_THAT(Files::Read(log), AllOf(HasSubstr("\ninfo: "), HasSubstr("\nwarning: [Storage]")));
  }
  // The log of the latest run is among those counted.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "logs"), {}),
            LogFile::kRunsKept);
  EXPECT_TRUE(std::filesystem::exists(data / "logs/lookwell.4.log"));

  const std::string everything = run({"--verbose"});
  EXPECT_THAT(everything, AllOf(HasSubstr("info: "),
                                HasSubstr(fmt::format("The whole log is in {}\n", log.string()))));
  EXPECT_THAT(Files::Read(log), HasSubstr("info: "));
}

TEST_F(Window, NoPipeDeviceOrFolderInTheLogsPlaceHoldsTheGameAndTheTerminalSaysWhy) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  // Each entry names an obstacle and puts it where the log should go. Opening a pipe for writing
  // waits for a reader, and here none ever comes, so a game that simply opened it would hang.
  const std::pair<const char*, std::function<void(const fs::path&)>> intruders[] = {
      {"a pipe",
       [](const fs::path& logs) { ASSERT_EQ(mkfifo((logs / "lookwell.log").c_str(), 0600), 0); }},
      {"a pipe in a linked folder",
       [&](const fs::path& logs) {
         ASSERT_EQ(mkfifo((elsewhere / "lookwell.log").c_str(), 0600), 0);
         // The folder is still empty and makes way for a link of the same name. The pipe is then
         // reached through a path that looks ordinary.
         fs::remove(logs);
         fs::create_directory_symlink(elsewhere.Path(), logs);
       }},
      {"a link to a device",
       [](const fs::path& logs) { fs::create_symlink("/dev/null", logs / "lookwell.log"); }},
      {"a folder", [](const fs::path& logs) { fs::create_directory(logs / "lookwell.log"); }},
  };
  for (const auto& [intruder, plant] : intruders) {
    SCOPED_TRACE(intruder);
    // Hides the fixture's folder, so that each obstacle meets an untouched one.
    const TemporaryFolder data;
    Files::Write(data / "Preferences.json", R"({"GDPR_first": 1})");
    fs::create_directory(data / "logs");
    plant(data / "logs");
    ChildProcess program({ChildProcess::Program("lookwell"), "--data-dir", data.Path()});
    // A game held at its start never opens its window, and the signal ends it.
    EXPECT_TRUE(Eventually([] { return Xdotool({}); })) << program.Errors();
    EXPECT_EQ(program.Terminate(), 0) << program.Errors();
    EXPECT_THAT(program.Errors(), StartsWith(fmt::format(
                                      "warning: Cannot write the log to {}: it is no regular file; "
                                      "the whole log is here\n",
                                      (data / "logs/lookwell.log").string())));
    // With no file to hold it, the whole log goes to the terminal, info lines included, and no
    // line may point to a file.
    EXPECT_THAT(program.Errors(),
                AllOf(HasSubstr("\ninfo: "), Not(HasSubstr("The whole log is in"))));
  }
  // The game neither removed nor replaced what it found behind the link.
  EXPECT_TRUE(fs::is_fifo(elsewhere / "lookwell.log"));
}

TEST_F(Window, OnAFullDiskTheTerminalSaysAWarningOnceUntilItsFileIsWrittenAgain) {
  SmallFileSystem disk;
  if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a file system takes root";
  const auto folder = disk / "data";
  Files::Write(folder / "Preferences.json", R"({"GDPR_first": 1})");
  ChildProcess program({ChildProcess::Program("lookwell"), "--data-dir", folder});
  ASSERT_TRUE(Eventually([] { return Xdotool({}); })) << program.Errors();
  // The full line as it is printed, so that other warnings about the disk are not counted.
  const std::string warning =
      fmt::format("warning: [Notifications] Cannot create {}: No space left on device\n",
                  (folder / "sdk/notifications.json.tmp").string());
  const auto count = [&](const std::string& text) {
    int found = 0;
    for (auto at = text.find(warning); at != text.npos; at = text.find(warning, at + 1)) ++found;
    return found;
  };
  // The log file gets every warning and the terminal only the first of a kind, so the file tells
  // when another attempt has failed.
  const auto logged = [&] { return count(Files::Read(folder / "logs/lookwell.log")); };
  // Each time the game goes to the background, it schedules its reminders anew.
  const auto toTheBackgroundAndBack = [&](const std::function<bool()>& done) {
    // The window comes back only once the awaited effect is seen, so that each trip completes its
    // write or its warning.
    ASSERT_TRUE(Xdotool({"windowunmap", "%1"}));
    ASSERT_TRUE(Eventually(done)) << program.Errors();
    ASSERT_TRUE(Xdotool({"windowmap", "%1"}));
  };

  // Once the menu has asked for its first level, the game is under way.
  ASSERT_TRUE(Eventually([&] {
    return Files::Read(folder / "logs/lookwell.log").find("Success download bundle") !=
           std::string::npos;
  }));
  disk.SetFull(true);
  // Three failures are logged here, of which the terminal may show one.
  for (int times = 1; times <= 3; ++times) {
    toTheBackgroundAndBack([&] { return logged() >= times; });
  }
  disk.SetFull(false);
  // The file gets written, which ends the silence: the next failure is news again.
  toTheBackgroundAndBack([&] { return Files::Exists(folder / "sdk/notifications.json"); });
  disk.SetFull(true);
  const int before = logged();
  // Waits for one more than before, since the earlier warnings are still in the file.
  toTheBackgroundAndBack([&] { return logged() > before; });
  EXPECT_EQ(program.Terminate(), 0);

  EXPECT_GE(logged(), 4);
  // One for the first three failures and one for the failure after the successful write.
  EXPECT_EQ(count(program.Errors()), 2) << program.Errors();
}

}  // namespace
}  // namespace lookwell
