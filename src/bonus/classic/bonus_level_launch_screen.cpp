/*
 * Runs the countdown as one linear tween from 3.4 down to 0 and shows its rounded value, then
 * raises a process-wide event that BonusLevelManager answers by closing this screen and starting
 * play.
 */
#include "bonus/classic/bonus_level_launch_screen.h"

#include <cmath>

#include "engine/core/process_state.h"
#include "engine/tween/tween.h"
#include "engine/widgets/text.h"

namespace lookwell {
namespace {

// It rounds to 3 until it falls below 2.5, about 1.06 of the 4 seconds; 2 and 1 then last about
// 1.18 seconds each, and 0 about 0.59.
constexpr float kFirstValue = 3.4f;
constexpr float kCountSeconds = 4;

struct LaunchEvents {
  Event<> countComplete;
};

}  // namespace

Event<>& BonusLevelLaunchScreen::CountComplete() {
  return ProcessState<LaunchEvents>().countComplete;
}

void BonusLevelLaunchScreen::OnOpen() {
  ScreenView::OnOpen();
  CountRoutine(kFirstValue);
  Tween::Between(*this, kFirstValue, 0.f, kCountSeconds,
                 [this](float value) { CountRoutine(value); })
      .SetEase(Ease::Linear)
      .OnComplete([] { CountComplete().Raise(); });
}

void BonusLevelLaunchScreen::CountRoutine(float value) {
  const long number = std::lrint(value);
  time = number;
  counterLabel->SetText(std::to_string(number));
}

}  // namespace lookwell
