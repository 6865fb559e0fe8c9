#pragma once

#include "engine/widgets/slider.h"

namespace lookwell {

// A progress bar that is shown by a slider.
class Progressbar : public Component {
 public:
  float Value() const { return _slider->Value(); }
  void SetValue(float value) { _slider->SetValue(value); }

  Handle<Slider> _slider;
};

}  // namespace lookwell
