#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace lookwell {

class TouchArea;

struct PinchUpdateData {
  Vec2 PinchCenter{0};
  float PinchDistance = 0;
  float PinchStartDistance = 0;
};

// Recognizes drags and pinches while a finger is on the picture. Positions are screen pixels, and
// distances are fractions of the screen.
class TouchInputController : public Component {
 public:
  static constexpr float DragStartDistanceThresholdRelative = 0.05f;
  static constexpr float DragDurationThreshold = 0.01f;
  // A finger that is held for longer drags, even where it does not move.
  static constexpr float ClickDurationThreshold = 0.25f;

  static bool DragEnabled();
  static void SetDragEnabled(bool enabled);

  static float GetRelativeDragDistance(Vec2 a, Vec2 b);
  static float GetPinchDistance(Vec2 a, Vec2 b) { return GetRelativeDragDistance(a, b); }

  Handle<TouchArea> touchArea;

  Event<Vec2> OnFingerDown;
  Event<Vec2> OnFingerUp;
  // With whether it began by holding.
  Event<Vec2, bool> OnDragStart;
  // Where it began, where it is, and an offset that eases in the travel before it was recognized.
  Event<Vec2, Vec2, Vec2> OnDragUpdate;
  Event<Vec2> OnDragStop;
  // The fingers' midpoint and distance.
  Event<Vec2, float> OnPinchStart;
  Event<PinchUpdateData> OnPinchUpdateExtended;
  Event<> OnPinchStop;

 private:
  void OnLateStep() override;
  void OnDisable() override { LiftFinger(); }

  void RecognizePinch();
  void RecognizeDrag();
  void RecognizeFingerDown();
  void RememberFrame();

  void StopPinch();
  void StartDrag(Vec2 position, bool isLongTap);
  void StopDrag();
  void LiftFinger();

  Vec2 dragStartOffset{0};
  Vec2 dragStartPosition{0};
  Vec2 lastFinger0DownPos{0};
  double lastFingerDownTimeReal = 0;
  float pinchStartDistance = 1;
  float timeSinceDragStart = 0;
  bool isClickPrevented = false;
  bool isDragging = false;
  bool isPinching = false;
  bool isFingerDown = false;
  bool wasDraggingLastFrame = false;
  bool wasFingerDownLastFrame = false;
  bool wasPinchingLastFrame = false;
};

}  // namespace lookwell
