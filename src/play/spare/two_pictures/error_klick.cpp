/*
 * Turns a press and release into a miss when the pointer hardly moved and play is under way. The
 * press stores its world point; the release measures the travel from it, checks the place and the
 * game state, and then shows the mark, the sound and an effect at the timer.
 */
#include "play/spare/two_pictures/error_klick.h"

#include <cmath>

#include "data/save/data_controller.h"
#include "engine/objects/game_object.h"
#include "play/spare/sfx_controller.h"
#include "play/spare/world/camera.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

constexpr int kFirstLevelWithMisses = 2;
constexpr int kPlaceCount = 5;
constexpr float kMaxTapTravelUnits = 0.05f;

bool IsOnAPicture(Vec2 point) {
  // The strip from y = 1.4 to 1.6 between the pictures belongs to neither.
  const bool onLower = point.y > -1.3f && point.y < 1.4f;
  const bool onUpper = point.y > 1.6f && point.y < 4.4f;
  return std::abs(point.x) < 2.2f && (onLower || onUpper);
}

bool CountsMisses() {
  GameSaveData& data = DataController::Data();
  return data.LevelNumber() >= kFirstLevelWithMisses && !data.isShowPanelPause &&
         !data.isShowPanelTimesUp && !data.isShowPanelLevelCompleate &&
         data.countStar != kPlaceCount && !DataController::Instance()->IsEnabledLoader;
}

}  // namespace

void ErrorKlick::OnPointerDown(const PointerEvent& event) {
  if (DataController::Data().LevelNumber() < kFirstLevelWithMisses) return;
  startMousePosition = Camera::Main()->ScreenToWorldPoint(event.position);
}

void ErrorKlick::OnPointerUp(const PointerEvent& event) {
  const Vec2 point = Camera::Main()->ScreenToWorldPoint(event.position);
  const Vec2 travel = point - startMousePosition;
  // A travel of 0.03 by 0.04 is a tap; 0.06 along either axis is a drag.
  const bool isTap =
      std::abs(travel.x) < kMaxTapTravelUnits && std::abs(travel.y) <= kMaxTapTravelUnits;
  if (!isTap || !IsOnAPicture(startMousePosition) || !CountsMisses()) return;

  PrefabErrorKlick.Instantiate(*parent).SetPosition({point, 0});
  AudioController::instance()->PlayAudioDisable();
  SFXController::instance()->ShowUpTime(timerObject->Rect().WorldPosition(), *timerObject);
}

}  // namespace lookwell
