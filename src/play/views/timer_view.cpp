/*
 * Counts a time down and shows it as minutes and seconds. Setting a time arms the end; steps then
 * subtract the frame time while the timer runs, rewrite the label and raise the completion event
 * when less than one second is left. Relabelling also publishes the time to process-wide state,
 * which the static getter reads.
 */
#include "play/views/timer_view.h"

#include <fmt/core.h>
#include <algorithm>
#include <cstdint>

#include "data/save/data_controller.h"
#include "data/save/game_save_data.h"
#include "engine/core/process_state.h"
#include "engine/time/time.h"
#include "engine/widgets/text.h"
#include "localization/localization_settings.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

constexpr Color kFrozenColor = Color::Black().WithAlpha(0.4f);

struct ShownTime {
  float seconds = 0;
};

}  // namespace

float TimerView::CurrentTime() { return ProcessState<ShownTime>().seconds; }

void TimerView::SetTime(float time) {
  Reset();
  timeRound = std::max(0.f, time);
  Relabel();
}

void TimerView::ConvertToFrozen() {
  isFreezeTime = true;
  text->SetColor(kFrozenColor);
}

void TimerView::DecreaseTime(int time) {
  timeRound = std::max(0.f, timeRound - time);
  Relabel();
  minusPrefab.Instantiate(Object()).SetText(fmt::format("-{}", time));
}

void TimerView::OnStart() {
  DataController::Data().isShowPanelPause = false;
  text->SetFont(Localization::Settings::Fonts().defaultFont);
}

void TimerView::OnStep() {
  const GameSaveData& data = DataController::Data();
  if (data.isShowPanelPause || data.isShowPanelTimesUp || data.isShowPanelLevelCompleate) return;

  const bool isHeld = isPauseTime || isFreezeTime || TransitionScreen::IsVisible();
  if (isRunTimer && !isHeld && timeRound >= 1) timeRound -= Time::Delta();
  Relabel();
  if (!IsEnding()) return;
  // Disarmed before the event goes out, so a handler that sets a new time leaves the timer armed.
  isStopGame = true;
  TimerComplete.Raise();
}

void TimerView::Relabel() {
  ProcessState<ShownTime>().seconds = timeRound;
  // Cuts off the fraction: 75.9 shows as 1:15, and anything under 1 as 0:00, which is when the end
  // is due.
  const auto seconds = static_cast<std::int64_t>(timeRound);
  text->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace lookwell
