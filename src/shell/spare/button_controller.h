#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/process_state.h"
#include "engine/objects/component.h"

namespace lookwell {

// A target for scene buttons that are to do nothing.
class ButtonController : public Component {
 public:
  // The first one created that is still alive.
  static Handle<ButtonController> instance() { return ProcessState<Handle<ButtonController>>(); }

  void LoadScene(const std::string& /*nameScane*/) {}

 private:
  void OnCreate() override {
    if (!instance()) ProcessState<Handle<ButtonController>>() = *this;
  }
};

}  // namespace lookwell
