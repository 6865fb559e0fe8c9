/*
 * Spawns effects at given points and plays the win marks as a timed routine. The scene's
 * controller is reached through a process-wide handle, which creation fills.
 */
#include "play/spare/sfx_controller.h"

#include "engine/core/process_state.h"
#include "engine/widgets/animator.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

constexpr float kLeadInSeconds = 0.2f;
constexpr float kSecondsPerPair = 0.26f;
constexpr float kLeadOutSeconds = 1;

}  // namespace

Handle<SFXController> SFXController::instance() { return ProcessState<Handle<SFXController>>(); }

void SFXController::ShowMoveStar(Vec2 effectPosition, GameObject& parent) {
  sFX_Group.moveStar.Instantiate(parent).Rect().SetWorldPosition(effectPosition);
}

void SFXController::ShowUpTime(Vec2 effectPosition, GameObject& parent) {
  sFX_Group.upTime.Instantiate(parent).Rect().SetWorldPosition(effectPosition);
}

void SFXController::OnCreate() {
  // A second controller does not displace a living first one.
  if (!instance()) ProcessState<Handle<SFXController>>() = *this;
}

Routine SFXController::PlayWinMarks() {
  co_await Seconds(kLeadInSeconds);
  // okUp sets the number of pairs, and okDown needs at least as many, since at() throws past its
  // end. Five pairs take 0.2 + 5 * 0.26 + 1 = 2.5 seconds.
  for (std::size_t pair = 0; pair < okUp.size(); ++pair) {
    AudioController::instance()->PlayAudioStarShow();
    for (Animator* mark : {&*okUp[pair], &*okDown.at(pair)}) {
      mark->SetEnabled(true);
      mark->Restart();
    }
    co_await Seconds(kSecondsPerPair);
  }
  co_await Seconds(kLeadOutSeconds);
  CompleteLevel();
}

}  // namespace lookwell
