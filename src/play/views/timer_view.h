#pragma once

#include "engine/core/event.h"
#include "engine/objects/template.h"

namespace lookwell {

class Text;

// The countdown. It starts stopped, and reports its end once for every time that is set.
class TimerView : public Component {
 public:
  // What the timer that relabelled last shows.
  static float CurrentTime();

  void SetTime(float time);
  void RunTimer() { isRunTimer = true; }
  void PauseTimer() { isRunTimer = false; }
  bool IsRunning() const { return isRunTimer; }
  // Arms the end again.
  void Reset() { isStopGame = false; }
  // Stops it for good.
  void ConvertToFrozen();

  float TimeLeft() const { return timeRound; }
  // Its end is armed and due in its next step.
  bool IsEnding() const { return !isStopGame && timeRound < 1; }
  void DecreaseTime(int time);

  Handle<Text> text;
  // Floats away and removes itself.
  Template<Text> minusPrefab;
  bool isPauseTime = false;

  Event<> TimerComplete;

 protected:
  void OnStart() override;
  void OnStep() override;

 private:
  void Relabel();

  float timeRound = 0;
  bool isStopGame = true;
  bool isFreezeTime = false;
  bool isRunTimer = false;
};

}  // namespace lookwell
