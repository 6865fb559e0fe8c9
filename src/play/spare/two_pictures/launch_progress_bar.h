#pragma once

#include "engine/core/handle.h"
#include "engine/core/process_state.h"
#include "engine/objects/component.h"

namespace lookwell {

class Slider;

// Holds the slider and the state of a loading bar for whoever fills it.
class LaunchProgressBar : public Component {
 public:
  // The first one created that is still alive.
  static Handle<LaunchProgressBar> instance() { return ProcessState<Handle<LaunchProgressBar>>(); }

  Handle<Slider> slider;
  float timer = 0;
  bool Load = false;
  bool Loadlocal = false;

 private:
  void OnCreate() override {
    if (!instance()) ProcessState<Handle<LaunchProgressBar>>() = *this;
  }
};

}  // namespace lookwell
