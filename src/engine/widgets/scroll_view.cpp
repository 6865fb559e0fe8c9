#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/graphics/screen.h"
#include "engine/time/time.h"

namespace lookwell {
namespace {

constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kRestingUnitsPerSecond = 8;
// Rates a second: of the speed following the finger, and of the spring and brake beyond an edge.
constexpr float kFollowRate = 20;
constexpr float kSpringRate = 14;
constexpr float kEdgeBrakeRate = 40;
// Beyond an edge the content follows the finger less and less; this far out, half as much.
constexpr float kRubberUnits = 30;
constexpr float kSettledUnits = 0.25f;
constexpr float kUnitsPerNotch = 140;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
  const Box view = Rect().LocalBox();
  const Box bounds = ContentBounds();
  const Vec2 range = bounds.Size() - view.Size();
  Vec2 position(0);
  for (int axis : {0, 1}) {
    if (range[axis] > kSettledUnits) position[axis] = (view.min - bounds.min)[axis] / range[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Box view = Rect().LocalBox();
  const Box bounds = ContentBounds();
  MoveContent((view.min - position * (bounds.Size() - view.Size()) - bounds.min) * Axes());
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {}

void ScrollView::OnDrag(const PointerEvent& event) {
  // A finger that is left over from a pinch takes up the drag without having begun one.
  if (!draggingPointer) draggingPointer = event.pointerId;
  if (draggingPointer != event.pointerId) return;
  const Affine toLocal = (Screen::WorldToScreen() * Rect().LocalToWorld()).Inverse();
  Vec2 distance = toLocal.ApplyToVector(event.delta) * Axes();
  const Vec2 back = Correction(distance);
  if (movement == Movement::Clamped) distance += back;
  for (int axis : {0, 1}) {
    if (movement != Movement::Elastic || back[axis] * distance[axis] >= 0) continue;
    const float beyond = std::min(std::abs(back[axis]), std::abs(distance[axis]));
    const float followed = kRubberUnits / (kRubberUnits + std::abs(back[axis]));
    distance[axis] -= std::copysign(beyond * (1 - followed), distance[axis]);
  }
  MoveContent(distance);
  draggedThisFrame += distance;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (draggingPointer == event.pointerId) CancelDrag();
}

void ScrollView::OnScroll(float notches) {
  const Vec2 distance = (vertical ? Vec2(0, -notches) : Vec2(notches, 0) * Axes()) * kUnitsPerNotch;
  MoveContent(distance + Correction(distance));
  StopMovement();
}

void ScrollView::OnLateStep() {
  const float delta = Time::Delta();
  const Vec2 dragged = std::exchange(draggedThisFrame, Vec2(0));
  if (!content || delta <= 0) return;
  if (draggingPointer) {
    if (inertia) velocity = Lerp(velocity, dragged / delta, std::min(1.f, kFollowRate * delta));
    return;
  }

  velocity *= std::pow(kSpeedKeptPerSecond, delta);
  if (Length(velocity) < kRestingUnitsPerSecond) StopMovement();
  Vec2 distance = velocity * delta;
  const Vec2 back = Correction(distance);
  for (int axis : {0, 1}) {
    if (back[axis] == 0) continue;
    const bool springs = movement == Movement::Elastic && std::abs(back[axis]) > kSettledUnits;
    distance[axis] += back[axis] * (springs ? 1 - std::exp(-kSpringRate * delta) : 1);
    velocity[axis] *= springs ? std::exp(-kEdgeBrakeRate * delta) : 0;
  }
  MoveContent(distance);
}

void ScrollView::OnDisable() {
  CancelDrag();
  StopMovement();
}

Box ScrollView::ContentBounds() const {
  const RectTransform& rect = content->Rect();
  const Box bounds = (Rect().LocalToWorld().Inverse() * rect.LocalToWorld()).Apply(rect.LocalBox());
  const Vec2 missing = glm::max(Rect().Size() - bounds.Size(), 0.f);
  return {bounds.min - missing * rect.Pivot(), bounds.max + missing * (1.f - rect.Pivot())};
}

void ScrollView::MoveContent(Vec2 distance) {
  if (distance == Vec2(0)) return;
  RectTransform& rect = content->Rect();
  const Affine toParent =
      content->Parent()->Rect().LocalToWorld().Inverse() * Rect().LocalToWorld();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + toParent.ApplyToVector(distance));
}

Vec2 ScrollView::Correction(Vec2 shift) const {
  // A view scaled to nothing, as a popup is when it opens, has no edges to measure.
  if (movement == Movement::Unrestricted || Rect().LocalToWorld().Determinant() < 1e-6f) {
    return Vec2(0);
  }
  const Box view = Rect().LocalBox();
  const Box bounds = ContentBounds();
  Vec2 back =
      glm::min(view.min - bounds.min - shift, 0.f) + glm::max(view.max - bounds.max - shift, 0.f);
  // Rounding must not keep a resting view moving, and with it the screen redrawing.
  for (int axis : {0, 1}) {
    if (std::abs(back[axis]) < 0.01f) back[axis] = 0;
  }
  return back * Axes();
}

}  // namespace lookwell
