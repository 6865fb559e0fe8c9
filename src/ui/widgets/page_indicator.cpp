/*
 * Lights one dot of a row by scaling its image, and the others down to nothing.
 */
#include "ui/widgets/page_indicator.h"

#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"

namespace lookwell {

void PageIndicatorPoint::SetActive(bool active, bool animated) {
  // Otherwise the earlier tween could still pull the same scale elsewhere.
  tween.Kill();
  tween = TweenScale(_activeImage->Object(), active ? ShowScale : HideScale, ScaleDuration);
  if (!animated) tween.Complete();
}

void PageIndicator::SetActive(int pageIndex, bool animated) {
  for (int i = 0; i < std::ssize(_points); ++i) _points[i]->SetActive(i == pageIndex, animated);
}

}  // namespace lookwell
