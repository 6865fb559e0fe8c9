#pragma once

#include <vector>

#include "engine/objects/game_object.h"
#include "engine/tween/tween.h"

namespace lookwell {

class Image;

// One dot of a PageIndicator.
class PageIndicatorPoint : public Component {
 public:
  static constexpr Vec2 ShowScale{1, 1};
  static constexpr Vec2 HideScale{0, 0};
  static constexpr float ScaleDuration = 0.3f;

  void SetActive(bool active, bool animated);

  Handle<Image> _activeImage;

 private:
  Tween tween;
};

// A row of dots, of which the current page's is lit.
class PageIndicator : public Component {
 public:
  void SetActive(int pageIndex, bool animated);

  std::vector<Handle<PageIndicatorPoint>> _points;
};

}  // namespace lookwell
