#pragma once

#include <optional>

#include "engine/objects/component.h"
#include "engine/tween/tween.h"

namespace lookwell {

class Image;
class StarView;
class Text;

// How many items have been found: a counter, a fill and a star.
class ProgressBarView : public Component {
 public:
  // The fill of a bar that always shows the full result.
  static constexpr float kWinPopupFillWidth = 459;

  void Init();
  void UpdateCounter(int amount);
  void Reset();

  Handle<Text> counter;
  Handle<Image> fillImage;
  Handle<StarView> star;
  bool isWinPopup = false;

 protected:
  // What fills the bar: the items of a normal level, unless a mode says otherwise.
  virtual int ItemCount() const;

 private:
  void OnCreate() override;
  void ShowCount(int amount);

  // At its full width; unknown until the bar is created.
  std::optional<Vec2> fillImageSize;
  Tween fillTween;
};

}  // namespace lookwell
