#pragma once

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace lookwell {

class GameObject;

// A badge on the hint button that blinks while a hint can be had.
class HintBadge : public Component {
 public:
  // With neither a hint nor a video after the delay, it waits for a video to load.
  void StartBlinking(float delay, float blinkTime);
  // Starts over, with a rest long enough not to nag a player who is finding things.
  virtual void ResetBlinking();
  void OnRewardedVideoLoaded();
  // The badge stays shown or hidden, as it is.
  virtual void StopBlinking() { EndBlinking(); }

  Handle<GameObject> objectIndicator;

 private:
  void EndBlinking();
  Routine Blink(float delay, float blinkTime);

  RoutineHandle blinkRoutine;
  Subscription videoLoaded;
};

}  // namespace lookwell
