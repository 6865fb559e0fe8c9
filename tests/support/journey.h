#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

#include "app/driver/driver.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "services/local_services.h"
#include "shell/consent/terms_and_gdpr_controller.h"
#include "support/temporary_folder.h"

namespace lookwell {

// The fixture for tests that play the whole game. Change `options`, call Start, and play. A step
// that cannot be taken ends the test and tells what was on the screen; an exception that the game
// logs fails it.
class Journey : public testing::Test {
 protected:
  static constexpr double kPatienceSeconds = 30;

  ~Journey() override { Quit(); }

  void Start() {
    RunOptions run = options;
    run.beforeBoot = [this] {
      Log::Written().Subscribe(Lifetime::Process(), [this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Exception) ADD_FAILURE() << "The game logged an exception: " << line;
        std::lock_guard lock(logMutex);
        log.emplace_back(line);
      });
      if (options.beforeBoot) options.beforeBoot();
    };
    driver.emplace(std::move(run));
  }
  // A returning player, past the consent flow, whose next level is this one. Returns at the bare
  // menu.
  void StartAtLevel(int level) {
    const Action beforeBoot = options.beforeBoot;
    options.beforeBoot = [level, beforeBoot] {
      TermsAndGDPRController::SetFirstGDPR(1);
      DataController::Data().SetLevelNumber(level);
      DataController::Data().Save();
      if (beforeBoot) beforeBoot();
    };
    Start();
    options.beforeBoot = beforeBoot;
    WaitForTarget("ButtonPlay");
  }
  // What the local back end answers from the next start on, in place of the shipped values.
  void SetRemoteValues(std::string json) {
    options.beforeBoot = [json, earlier = options.beforeBoot] {
      if (earlier) earlier();
      Platform::Get<services::LocalServices>().SetRemoteConfig(json);
    };
  }
  void Quit() { driver.reset(); }
  // On the same data folder, at `options.now` again.
  void Restart() {
    Quit();
    Start();
  }

  Driver& Game() { return driver.value(); }
  ScreenContents Look() { return Game().Look(); }
  bool Shows(std::string_view text) { return Look().Shows(text); }
  bool CanTap(std::string_view nameOrClass) { return !Look().Targets(nameOrClass).empty(); }
  int LogCount(std::string_view text) {
    std::lock_guard lock(logMutex);
    return std::ranges::count_if(log, [&](auto& line) { return line.find(text) != line.npos; });
  }

  void Wait(double seconds) { Game().Wait(seconds); }
  void WaitUntil(std::string_view what, const std::function<bool()>& condition,
                 double maxSeconds = kPatienceSeconds) {
    for (int frame = 0; !condition(); ++frame) {
      if (frame >= maxSeconds * Driver::kFramesPerSecond) {
        throw std::runtime_error(fmt::format("Waited in vain for {}\n{}", what, DescribeScreen()));
      }
      Game().RunFrames(1);
    }
  }
  void WaitForScene(std::string_view name) {
    WaitUntil(name, [&] { return Look().scene == name; });
  }
  void WaitForText(std::string_view text) {
    WaitUntil(text, [&] { return Shows(text); });
  }
  // The first with that name or class.
  ScreenContents::Target WaitForTarget(std::string_view nameOrClass) {
    WaitUntil(nameOrClass, [&] { return CanTap(nameOrClass); });
    return Look().Targets(nameOrClass).front();
  }

  void Tap(Vec2 position) { Game().Tap(position); }
  // Waits until it can be tapped and has stopped sliding.
  void Tap(std::string_view nameOrClass) {
    constexpr float kRestingPixelsPerFrame = 3;
    std::optional<Vec2> middle;
    WaitUntil(nameOrClass, [&] {
      const auto targets = Look().Targets(nameOrClass);
      const auto before = std::exchange(middle, std::nullopt);
      if (!targets.empty()) middle = targets.front().rect.Center();
      return before && middle && Length(*middle - *before) <= kRestingPixelsPerFrame;
    });
    Tap(*middle);
  }
  void Back() { Game().Back(); }
  // The fingers rest before they are lifted, so nothing is flung.
  void Drag(Vec2 from, Vec2 to) { Slide({{from, to}}); }
  // Two fingers side by side, whose distance in pixels changes.
  void Pinch(Vec2 center, float fromDistance, float toDistance) {
    const Vec2 from(fromDistance / 2, 0);
    const Vec2 to(toDistance / 2, 0);
    Slide({{center - from, center - to}, {center + from, center + to}});
  }

  // Settings that the next start reads, as a player's settings file holds them.
  void UseSettings(std::string_view json) {
    options.settingsFile = dataFolder / "settings.json";
    Files::Write(*options.settingsFile, json);
  }
  // Settings that name an object store at the endpoint, with the keys that a local one takes.
  void UseObjectStore(std::string_view endpoint) {
    UseSettings(fmt::format(R"({{"object_store": {{"endpoint": "{}", "bucket": "b",
                               "access_key": "-", "secret_key": "-"}}}})",
                            endpoint));
  }

  TemporaryFolder dataFolder;
  RunOptions options{.dataFolder = dataFolder.Path(), .now = DateTime(2026, 3, 14, 10, 0, 0)};

 private:
  void Slide(const std::vector<std::pair<Vec2, Vec2>>& paths) {
    constexpr int kMovingFrames = 20;
    constexpr int kRestingFrames = 30;
    const auto report = [&](void (*change)(int, Vec2), float progress, int frames) {
      int finger = 0;
      for (const auto& [from, to] : paths) change(finger++, Lerp(from, to, progress));
      Game().RunFrames(frames);
    };
    report(Input::FingerDown, 0, 1);
    for (int frame = 1; frame <= kMovingFrames; ++frame)
      report(Input::FingerMove, 1.f * frame / kMovingFrames, 1);
    Game().RunFrames(kRestingFrames);
    report(Input::FingerUp, 1, 2);
  }

  std::string DescribeScreen() {
    const ScreenContents contents = Look();
    std::string description = "Scene: " + contents.scene + "\nTexts:";
    for (const auto& shown : contents.texts) description += " \"" + shown.text + "\"";
    description += "\nTargets:";
    for (const auto& target : contents.targets)
      description += " " + target.name + "/" + target.className;
    return description;
  }

  std::mutex logMutex;
  std::vector<std::string> log;
  std::optional<Driver> driver;
};

}  // namespace lookwell
