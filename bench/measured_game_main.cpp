// The game in a process of its own, for what can only be measured of a whole process. It prints
// its figures one to a line:
//   launch DIR   0 at the first frame, and again at the menu's first
//   idle DIR     the share of a core that the menu takes, with its music playing
//   levels [DIR] the peak memory after 10 levels and after 100; with a folder, the levels come
//                from the bucket published there instead of being painted in this process

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "app/game_run.h"
#include "bench_player.h"
#include "bench_window.h"
#include "engine/objects/scenes.h"
#include "engine/objects/world.h"
#include "engine/time/clock.h"
#include "foundation/scene_names.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "play/play_controller.h"
#include "services/local_services.h"

namespace lookwell {
namespace {

void Print(double figure) {
  std::printf("%f\n", figure);
  std::fflush(stdout);
}

void Launch(const char* dataFolder) {
  GameRun run(BenchPlayer::Returning(dataFolder, 2));
  run.Frame(0);
  Print(0);
  for (FramePacer pacer; Scenes::ActiveName() != SceneNames::kMain;) {
    run.Frame(pacer.AwaitNextFrame(Application::TargetFrameRate()));
  }
  Print(0);
}

Routine MeasureIdling() {
  constexpr double kSettlingSeconds = 6;
  constexpr double kIdleSeconds = 10;
  co_await RealSeconds(kSettlingSeconds);
  const std::clock_t start = std::clock();
  co_await RealSeconds(kIdleSeconds);
  Print(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kIdleSeconds);
  Application::Quit();
}

void Idle(const char* dataFolder) {
  // Mixes the music as for a real device, where the machine has none.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  GameRun run(BenchPlayer::Returning(dataFolder, 2));
  MeasureIdling().Start(Lifetime::Process());
  run.Play();
}

// A store that serves the files of a published bucket, so that painting them costs this process
// nothing.
std::unique_ptr<services::LocalServices> ServeBucket(const std::filesystem::path& bucket) {
  return std::make_unique<services::LocalServices>(services::LocalServices::Options{
      .objects = [bucket](std::string_view key) -> std::optional<std::string> {
        const auto file = bucket / key;
        if (!Files::Exists(file)) return std::nullopt;
        return Files::Read(file, 64 << 20);
      },
      // The files are at hand, and a cache would only add to the figure.
      .cacheBytes = 0,
      // The signatures are made on the game's virtual clock.
      .now = [] { return std::chrono::system_clock::from_time_t(Clock::UtcNow().ToUnixSeconds()); },
  });
}

void Levels(const char* bucket) {
  std::unique_ptr<services::LocalServices> store;
  BenchPlayer player(2, [&store, bucket] {
    if (!bucket) return;
    store = ServeBucket(bucket);
    AppSettings settings = Platform::Get<AppSettings>();
    settings.objectStore = store->Complete().objectStore;
    Platform::Provide(std::make_shared<AppSettings>(std::move(settings)));
  });
  player.Tap("ButtonPlay");
  for (int played = 1; played <= 100; ++played) {
    player.WaitFor("buttonPause");
    World::Current().Find<PlayController>()->Skip();
    player.game.Wait(2.5);
    player.Tap("nextButton");
    if (played == 10 || played == 100) Print(PeakMegabytes());
  }
}

}  // namespace
}  // namespace lookwell

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "launch" && argc == 3) {
    lookwell::Launch(argv[2]);
  } else if (mode == "idle" && argc == 3) {
    lookwell::Idle(argv[2]);
  } else if (mode == "levels" && argc <= 3) {
    lookwell::Levels(argc == 3 ? argv[2] : nullptr);
  } else {
    std::fputs("Usage: measured_game launch DIR | idle DIR | levels [DIR]\n", stderr);
    return 2;
  }
}
