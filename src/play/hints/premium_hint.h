#pragma once

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "engine/tween/tween.h"

namespace lookwell {

class Image;
class PushButton;
class Text;

// A bubble that offers several hints for one video. It comes up for a countdown, goes, and comes
// back after a pause, as long as the remote switch is on and videos are ready.
class PremiumHint : public Component {
 public:
  enum class ViewState { Open, Hide };

  // Also raised when the state stays what it was.
  static Event<ViewState>& StateChanged();
  // The hints have been added to the stock.
  static Event<>& ValueChanged();

  void StartAppearMoment();
  // The bubble freezes as it is.
  void StopAppearMoment();
  void ResetAppearMoment();
  // The first starts the cycle anew once the bubble is gone.
  void ForceHideAimation();
  void ForceHideAimatioNoReset();

  Handle<Image> _progress;
  Handle<Text> _countText;
  Handle<PushButton> button;
  ViewState state = ViewState::Hide;

 private:
  void OnCreate() override;
  void OnClick();

  Routine AppearCycle();
  Tween Grow();
  Tween CountDown();
  Tween Shrink();
  void SetState(ViewState value);
  void SetProgress(float amount);

  RoutineHandle appearRoutine;
  Subscription videoLoaded;
  Tween tween;
  // Owns the restart that is to follow a hide.
  Lifetime restart;
  // Seconds before the next appearance.
  float DelayTimer = 0;
};

}  // namespace lookwell
