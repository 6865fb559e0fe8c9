#pragma once

#include <vector>

#include "play/views/fading_view.h"

namespace lookwell {

class CrossPromoItemView;
class PushButton;

// The page that lists the maker's other games.
class CrossPromoPage : public FadingView {
 public:
  // A page is open, so the back key is for closing it.
  static bool enable();

  void PrepareAppearAnimation();
  void Show();
  void Hide() { HideAnimation(); }

  Handle<PushButton> buttonClose;
  // One for each item of the settings, in their order.
  std::vector<Handle<CrossPromoItemView>> crossPromoItems;

 private:
  void OnCreate() override;
  void ButtonCloseOnClick();
  void AppearAnimation();
  void HideAnimation();
};

}  // namespace lookwell
