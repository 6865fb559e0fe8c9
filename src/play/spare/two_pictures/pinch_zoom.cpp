/*
 * Turns touches into one zoom and one pan shared by both pictures. On each step two touches change
 * scaleData on the main camera's ScalePictures, while a single one moves the pictures if it lies
 * on a collider with the picture tag. Both ways end in PlacePictures, which limits the pan by the
 * zoom.
 */
#include "play/spare/two_pictures/pinch_zoom.h"

#include <algorithm>
#include <glm/common.hpp>

#include "data/save/data_controller.h"
#include "engine/core/process_state.h"
#include "engine/input/input.h"
#include "engine/objects/game_object.h"
#include "play/spare/two_pictures/scale_pictures.h"
#include "play/spare/world/camera.h"
#include "play/spare/world/collider_2d.h"

namespace lookwell {
namespace {

constexpr float kMaxZoom = 2;
// How far a picture may be moved at the highest zoom.
constexpr Vec2 kMaxPanUnits{2.25f, 1.45f};
constexpr float kDragPixelsPerUnit = 100;
constexpr char kPictureTag[] = "Player";

float& Zoom() { return Camera::Main()->Object().Get<ScalePictures>()->scaleData; }

}  // namespace

Handle<PinchZoom> PinchZoom::instance() { return ProcessState<Handle<PinchZoom>>(); }

void PinchZoom::ResetScaleCameraAndPicturesPosition() {
  if (DataController::Data().LevelNumber() < 2) return;
  Zoom() = 1;
  PlacePictures({0, PosUpPicY});
}

void PinchZoom::OnCreate() {
  if (instance()) return Object().Destroy();
  ProcessState<Handle<PinchZoom>>() = *this;
}

void PinchZoom::OnStep() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 2) Pinch(touches[0], touches[1]);
  if (touches.size() == 1 && DataController::Data().LevelNumber() != 1) Drag(touches[0]);
}

void PinchZoom::Pinch(const Touch& first, const Touch& second) {
  if (!Camera::Main()->orthographic) return;
  const Vec2 apart = first.position - second.position;
  // Taking each finger's delta back out gives the distance before this step. Fingers that go from
  // 100 to 104 pixels apart give a spread of 4, which at a speed of 0.25 adds 1 to the zoom.
  const float spread = Length(apart) - Length(apart - first.delta + second.delta);
  Zoom() = std::clamp(Zoom() + spread * orthoZoomSpeed, 1.f, kMaxZoom);
  // The limits shrink as the zoom falls, so the present position has to be clamped again.
  PlacePictures(PicturesUp->Position());
}

void PinchZoom::Drag(const Touch& touch) {
  const Vec2 point = Camera::Main()->ScreenToWorldPoint(touch.position);
  const Vec2 move = Vec2(touch.delta.x, -touch.delta.y) / kDragPixelsPerUnit;
  for (const Collider2D* hit : Collider2D::RaycastAll(point, point, 1)) {
    if (hit->tag == kPictureTag) PlacePictures(Vec2(PicturesUp->Position()) + move);
  }
}

void PinchZoom::PlacePictures(Vec2 upper) {
  const Vec2 rest(0, PosUpPicY);
  // There is no play at zoom 1, so the pictures return to rest. At 1.5 it is half the maximum, and
  // the upper picture's x stays within 1.125 of 0.
  const Vec2 play = kMaxPanUnits * (Zoom() - 1);
  upper = glm::clamp(upper, rest - play, rest + play);
  PicturesUp->SetPosition({upper, 0});
  PicturesDown->SetPosition({upper - rest, 0});
}

}  // namespace lookwell
