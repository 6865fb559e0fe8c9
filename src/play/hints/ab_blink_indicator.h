#pragma once

#include "play/hints/hint_badge.h"

namespace lookwell {

class Text;

// The hint badge that shows the stock, or that a hint costs a video.
class AbBlinkIndicator : public HintBadge {
 public:
  void ResetBlinking() override;
  void UpdateAmount();

  Handle<Text> count;

 private:
  void OnCreate() override;
  void Swell();
};

}  // namespace lookwell
