#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/widgets/graphic.h"

namespace lookwell {

// An invisible rectangle that hands its taps to a subclass. For a visible one, see PushButton.
class Button : public Graphic, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) final { OnClick(); }

 protected:
  virtual void OnClick() = 0;
};

}  // namespace lookwell
