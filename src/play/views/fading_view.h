#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "engine/tween/tween.h"

namespace lookwell {

class Image;
class Text;

// A view whose labels and images fade together, with the whole screen deaf meanwhile.
class FadingView : public Component {
 public:
  ~FadingView() override { UnlockInput(); }

  void SetFadedItemsAlpha(float fade);

  std::vector<Handle<Text>> fadedLabels;
  std::vector<Handle<Image>> fadedImages;

 protected:
  Tween Fade(float from, float to, float seconds);
  // Takes the place of the animation that is playing. Input is off until it has ended.
  void PlayWithoutInput(const Tween& animation, Action complete = {});

 private:
  void UnlockInput();

  Tween sequence;
  bool locksInput = false;
};

}  // namespace lookwell
