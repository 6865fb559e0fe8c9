/*
 * Plays the game for a script by feeding it input and stepping it frame by frame. Wait, Tap and
 * Back go through RunFrames, which sets the pace and stops early once the game has quit or an
 * interruption is reported. Pause and Resume change the engine's state without running a frame.
 */
#include "app/driver/driver.h"

#include <algorithm>
#include <cmath>

#include "desktop/device/recording_link_opener.h"
#include "desktop/drawing/screenshot.h"
#include "engine/async/background_work.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

constexpr int kPressFrames = 3;
// One for the release, and one for what it opened to start.
constexpr int kReleaseFrames = 2;

RunOptions Scripted(RunOptions options) {
  options.isScripted = true;
  return options;
}

// A tap must not take over a finger that the script is holding down.
int FreeFinger() {
  // One above the highest finger still down: with 0 and 4 held it gives 5, with none held 0.
  int id = 0;
  for (const Touch& touch : Input::Touches()) {
    if (!touch.HasEnded()) id = std::max(id, touch.fingerId + 1);
  }
  return id;
}

}  // namespace

Driver::Driver(RunOptions options)
    : isRealtime(options.isRealtime), game(Scripted(std::move(options))) {}

void Driver::RunFrames(long count) {
  for (; count > 0 && !HasQuit(); --count) {
    // Outside real time, frames follow each other without the pacer, unless AwaitAnswers returns
    // with work still unfinished.
    if (isRealtime || (waitsForBackgroundWork && !AwaitAnswers())) {
      pacer.AwaitNextFrame(kFramesPerSecond);
    }
    // Asked after the waiting, so an interruption during it also stops the frame that was due.
    if (IsInterrupted()) {
      wasCutShort = true;
      return;
    }
    game.Frame(1.0 / kFramesPerSecond);
  }
}

bool Driver::AwaitAnswers() const {
  // In slices, so that an interruption is heard while a server keeps silent.
  constexpr auto kListenEvery = std::chrono::milliseconds(50);
  while (!BackgroundWork::IsAllOlder(longestHold) && !IsInterrupted()) {
    BackgroundWork::WaitWhileYounger(longestHold, BackgroundWork::RealClock::now() + kListenEvery);
  }
  // False if work has outlasted longestHold, or if an interruption ended the wait with work still
  // pending.
  return BackgroundWork::IsIdle();
}

// Rounds to whole frames, so less than half a frame's time runs none.
void Driver::Wait(double seconds) { RunFrames(std::lround(seconds * kFramesPerSecond)); }

void Driver::Tap(Vec2 position) {
  const int finger = FreeFinger();
  Input::FingerDown(finger, position);
  RunFrames(kPressFrames);
  // Reached even when the frames above were cut short, so the finger does not stay down.
  Input::FingerUp(finger, position);
  RunFrames(kReleaseFrames);
}

void Driver::Back() {
  Input::KeyDown(Key::Escape);
  RunFrames(kPressFrames);
  Input::KeyUp(Key::Escape);
  RunFrames(kReleaseFrames);
}

void Driver::Pause() {
  // Focus goes before the pause, and Resume undoes the two in reverse order.
  game.Engine().SetFocused(false);
  game.Engine().SetPaused(true);
}

void Driver::Resume() {
  game.Engine().SetPaused(false);
  game.Engine().SetFocused(true);
}

void Driver::Shot(const std::filesystem::path& file) {
  SavePng(DrawOffscreen(Screen::Size(), game.Fonts(),
                        [this](IRenderer& renderer) { game.Engine().Draw(renderer); }),
          file);
}

const std::vector<std::string>& Driver::OpenedLinks() const {
  // The cast throws std::bad_cast if the platform holds another kind of link opener.
  return dynamic_cast<RecordingLinkOpener&>(Platform::Get<LinkOpener>()).opened;
}

}  // namespace lookwell
