#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

// Four pages side by side, which slide in and are then turned one by one.
class ScreenPanelMain : public Component {
 public:
  // Where each page's left edge is, or is sliding to.
  static float x1() { return Offsets()[0]; }
  static float x2() { return Offsets()[1]; }
  static float x3() { return Offsets()[2]; }
  static float x4() { return Offsets()[3]; }

  // Goes on beyond the last page.
  void ButtonNext();

  Handle<GameObject> scrolpanel1, scrolpanel2, scrolpanel3, scrolpanel4;

 private:
  static std::array<float, 4>& Offsets();

  void OnStart() override;

  std::array<Handle<GameObject>, 4> Pages() const {
    return {scrolpanel1, scrolpanel2, scrolpanel3, scrolpanel4};
  }

  float dx = 0;
};

}  // namespace lookwell
