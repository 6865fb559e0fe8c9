/*
 * Turns finds and misses into haptics through Send, which asks the switch each time and remembers
 * the types already sent.
 */
#include "play/feedback/vibration.h"

#include <set>

#include "engine/core/process_state.h"
#include "foundation/delay_call.h"
#include "platform/haptics.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

struct VibrationState {
  std::function<bool()> isEnabled;
  // Sent in this frame.
  std::set<HapticType> _set;
};

VibrationState& State() { return ProcessState<VibrationState>(); }

void Send(HapticType type) {
  // The insert comes last, so a haptic refused by the switch leaves no mark that would block a
  // later one in the same frame.
  if (!State().isEnabled || !State().isEnabled() || !State()._set.insert(type).second) return;
  DelayCall::SkipFrames(1, [type] { State()._set.erase(type); });
  if (auto* haptics = Platform::Find<Haptics>()) haptics->Play(type);
}

}  // namespace

void Vibration::Init(std::function<bool()> enabledDelegate) {
  State().isEnabled = std::move(enabledDelegate);
}

void Vibration::ItemFound() { Send(HapticType::MediumImpact); }

void Vibration::MissClick() { Send(HapticType::Warning); }

}  // namespace lookwell
