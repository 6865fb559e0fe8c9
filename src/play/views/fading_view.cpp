/*
 * Fades a set of labels and images with one value and turns pointer events off while an animation
 * plays. locksInput records that this view did so, and the end of the animation and the destructor
 * both go through UnlockInput.
 */
#include "play/views/fading_view.h"

#include <utility>

#include "engine/input/pointer_events.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/extensions/color_extensions.h"

namespace lookwell {

void FadingView::SetFadedItemsAlpha(float fade) {
  const auto apply = [fade](Graphic& graphic) {
    graphic.SetColor(ColorExtensions::A(graphic.GetColor(), fade));
  };
  for (const auto& label : fadedLabels) apply(*label);
  for (const auto& image : fadedImages) apply(*image);
}

Tween FadingView::Fade(float from, float to, float seconds) {
  return Tween::Between(*this, from, to, seconds, [this](float fade) { SetFadedItemsAlpha(fade); });
}

void FadingView::PlayWithoutInput(const Tween& animation, Action complete) {
  sequence.Kill();
  locksInput = true;
  PointerEvents::SetEnabled(false);
  // The unlock is registered ahead of the caller's action.
  sequence = animation.OnComplete([this] { UnlockInput(); }).OnComplete(std::move(complete));
}

void FadingView::UnlockInput() {
  // Clearing the flag makes a second call do nothing, so a view that holds no lock does not turn
  // on input that something else turned off.
  if (std::exchange(locksInput, false)) PointerEvents::SetEnabled(true);
}

}  // namespace lookwell
