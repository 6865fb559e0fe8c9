/*
 * Starts the game in a visible window for a returning player, then steers it by named targets on
 * the screen. The constructor returns once the play button shows; WaitFor steps frames until a
 * target appears, and Tap builds on it.
 */
#include "bench_player.h"

#include "bench_window.h"
#include "data/save/data_controller.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

constexpr int kPatienceFrames = 60 * Driver::kFramesPerSecond;

// The options passed in must carry a beforeBoot, since it is called unchecked. It runs first, so
// the caller's action can override what it saved.
RunOptions Watched(RunOptions options, Action beforeBoot) {
  options.showsWindow = true;
  options.now = DateTime(2026, 3, 14, 10, 0, 0);
  options.beforeBoot = [first = options.beforeBoot, beforeBoot] {
    first();
    if (beforeBoot) beforeBoot();
  };
  return options;
}

}  // namespace

RunOptions BenchPlayer::Returning(const std::filesystem::path& dataFolder, int level) {
  return {.dataFolder = dataFolder,
          .locale = "en_US",
          .screen = Vec2(kWindowWidth, kWindowHeight),
          .beforeBoot = [level] {
            Preferences::SetInt("GDPR_first", 1);
            DataController::Data().SetLevelNumber(level);
          }};
}

// The game's options take the folder's path, so dataFolder has to stay declared before game in the
// class.
BenchPlayer::BenchPlayer(int level, Action beforeBoot)
    : game(Watched(Returning(dataFolder.Path(), level), std::move(beforeBoot))) {
  WaitFor("ButtonPlay");
}

// Each pass looks before it steps, and a Back press uses up a pass too.
Box BenchPlayer::WaitFor(std::string_view target) {
  for (int frame = 0; frame < kPatienceFrames; ++frame) {
    const ScreenContents screen = game.Look();
    if (const auto found = screen.Targets(target); !found.empty()) return found.front().rect;
    // An ad, a message, or an invitation such as the daily challenge's after a level.
    const bool isCovered = !screen.Targets("adClose").empty() ||
                           !screen.Targets("dialogOk").empty() ||
                           !screen.Targets("tryLaterBtn").empty();
    isCovered ? game.Back() : game.RunFrames(1);
  }
  throw std::runtime_error("The game never showed " + std::string(target));
}

void BenchPlayer::Tap(std::string_view target) {
  WaitFor(target);
  // Until it has stopped popping up.
  game.Wait(0.3);
  game.Tap(WaitFor(target).Center());
}

}  // namespace lookwell
