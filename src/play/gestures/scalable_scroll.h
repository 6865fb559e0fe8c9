#pragma once

#include "engine/widgets/scroll_view.h"

namespace lookwell {

class RectScaler;

// The picture's scroll view, which stands still while the RectScaler on its object is pinched.
class ScalableScroll : public ScrollView {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(float notches) override;

  // Brings the content's edges back to the view's at once.
  void ClampPosition();

 private:
  void OnCreate() override;

  Handle<RectScaler> _rectScaler;
};

}  // namespace lookwell
