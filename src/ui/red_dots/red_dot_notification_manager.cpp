/*
 * Decides from each dot's saved text whether it is shown. Clicking saves the current UTC ticks,
 * and removal saves a marker that no later click overwrites.
 */
#include "ui/red_dots/red_dot_notification_manager.h"

#include "engine/core/log.h"
#include "engine/core/parse_integer.h"
#include "engine/core/process_state.h"
#include "engine/time/clock.h"

namespace lookwell {
namespace {

constexpr char kRemovedForGood[] = "destroyed";

// A value that cannot be read counts as never clicked.
bool IsDue(const RedDot& dot) {
  const std::string value = dot.GetLastTimerValue();
  // This must come before parsing, since the marker is not a number and would otherwise count as
  // never clicked.
  if (value == kRemovedForGood) return false;
  const auto clickTicks = ParseInteger(value);
  // A dot clicked at tick T is due again from T + kTicksPerDay on, with that exact tick included.
  return !clickTicks || Clock::UtcNow().Ticks() - DateTime::kTicksPerDay >= *clickTicks;
}

}  // namespace

Handle<RedDotNotificationManager> RedDotNotificationManager::Instance() {
  return ProcessState<Handle<RedDotNotificationManager>>();
}

RedDot* RedDotNotificationManager::GetDoteFromArray(DotsID::Id id) const {
  for (const auto& dot : dots) {
    if (dot && dot->id == id) return dot.Get();
  }
  return nullptr;
}

bool RedDotNotificationManager::GetDotState(DotsID::Id id) const {
  const RedDot* dot = GetDoteFromArray(id);
  return dot && dot->GetLastTimerValue() != kRemovedForGood;
}

void RedDotNotificationManager::SetDotsUI() {
  for (const auto& dot : dots) IsDue(*dot) ? dot->Show() : dot->Hide();
}

void RedDotNotificationManager::EnableDot(int id) {
  // The cast is unchecked, but a number that matches no dot's id gives null here and is ignored.
  RedDot* dot = GetDoteFromArray(GetDotFB(id));
  if (dot && IsDue(*dot)) dot->Show();
}

void RedDotNotificationManager::ClickDot(DotsID::Id id) {
  // Besides protecting a removed dot, this guarantees that the lookup below is not null.
  if (!GetDotState(id)) return;
  Log::Info("[RedDotNotificationManager] Status timer {0} is: {1}", DotsID::Name(id), 0);
  RedDot& dot = *GetDoteFromArray(id);
  dot.SetLastTimerValue(std::to_string(Clock::UtcNow().Ticks()));
  dot.Hide();
}

void RedDotNotificationManager::HideForever(DotsID::Id id) {
  RedDot* dot = GetDoteFromArray(id);
  if (!dot) return;
  dot->SetLastTimerValue(kRemovedForGood);
  dot->Hide();
}

void RedDotNotificationManager::OnCreate() {
  // A later manager takes over only once the earlier one is gone.
  if (!Instance()) ProcessState<Handle<RedDotNotificationManager>>() = *this;
}

}  // namespace lookwell
