#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/objects/template.h"

namespace lookwell {

class Animator;

struct SFX_Group {
  Template<GameObject> moveStar;
  Template<GameObject> upTime;
};

// A scene's visual effects: two that appear at a point, and a row of marks that greets a win.
class SFXController : public Component {
 public:
  // The first one created that is still alive.
  static Handle<SFXController> instance();

  virtual void ShowMoveStar(Vec2 effectPosition, GameObject& parent);
  virtual void ShowUpTime(Vec2 effectPosition, GameObject& parent);
  virtual void ShowWinEffect() { StartRoutine(PlayWinMarks()); }
  // Called at the end of the win effect.
  virtual void CompleteLevel() {}

  SFX_Group sFX_Group;
  // Pairs of marks, whose animations are switched off until their turn.
  std::vector<Handle<Animator>> okUp;
  std::vector<Handle<Animator>> okDown;

 protected:
  void OnCreate() override;

 private:
  Routine PlayWinMarks();
};

}  // namespace lookwell
