#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "engine/application.h"
#include "engine/async/background_work.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/objects/game_object.h"
#include "support/test_host.h"

namespace lookwell {

// The shipping frame loop on a 1080 x 1920 screen, with no window. An exception that is logged and
// not taken by the test fails it.
class TestApplication {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  TestApplication() { Start(); }
  ~TestApplication() {
    application.reset();
    for (const std::string& message : TakeExceptions()) ADD_FAILURE() << "Exception: " << message;
  }

  Application* operator->() { return &*application; }

  // Quits and starts again, with all process-wide state reset.
  void Restart() {
    application.reset();
    Start();
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      if (waitsForBackgroundWork) BackgroundWork::WaitUntilIdle();
      application->Frame(kFrameSeconds);
    }
  }
  void RunSeconds(double seconds) { RunFrames(std::lround(seconds / kFrameSeconds)); }
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 60) {
    for (double time = 0; time < maxSeconds && !condition(); time += kFrameSeconds) RunFrames();
    return condition();
  }

  void Tap(Vec2 screenPosition) {
    Input::FingerDown(0, screenPosition);
    Input::FingerUp(0, screenPosition);
    RunFrames(2);
  }
  void Tap(const GameObject& object) { Tap(Screen::ToScreen(object.Rect().WorldBox().Center())); }
  // The finger rests before it is lifted unless it flicks.
  void Drag(Vec2 from, Vec2 to, bool flicks = false) {
    constexpr int kSteps = 10;
    Input::FingerDown(0, from);
    RunFrames();
    for (int step = 1; step <= kSteps; ++step) {
      Input::FingerMove(0, Lerp(from, to, 1.f * step / kSteps));
      RunFrames();
    }
    if (!flicks) RunSeconds(0.5);
    Input::FingerUp(0, to);
    RunFrames();
  }
  void Press(Key key) {
    Input::KeyDown(key);
    Input::KeyUp(key);
    RunFrames();
  }

  // How many lines of the log contain the text.
  int LogCount(std::string_view text) {
    std::lock_guard lock(mutex);
    return std::ranges::count_if(log, [&](auto& line) { return line.find(text) != line.npos; });
  }
  std::vector<std::string> TakeExceptions() {
    std::lock_guard lock(mutex);
    return std::exchange(exceptions, {});
  }

  std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
  // Game time stands still while another thread owes an answer. Turn it off to test a stall.
  bool waitsForBackgroundWork = true;

 private:
  void Start() {
    application.emplace(Host{LOOKWELL_RESOURCES_DIR, std::make_shared<HalfEmFont>(),
                             std::make_shared<BlankImageDecoder>(), audio},
                        Screen::kReferenceCanvas);
    Log::Written().Subscribe(Lifetime::Process(), [this](LogLevel level, std::string_view line) {
      std::lock_guard lock(mutex);
      log.emplace_back(line);
      if (level == LogLevel::Exception) exceptions.emplace_back(line);
    });
  }

  std::mutex mutex;
  std::vector<std::string> log;
  std::vector<std::string> exceptions;
  std::optional<Application> application;
};

}  // namespace lookwell
