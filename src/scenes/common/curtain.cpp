#include "scenes/common/curtain.h"

#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/theme.h"

namespace lookwell {

TransitionScreen& BuildCurtain(GameObject& parent) {
  GameObject& canvas = kit::Group(parent, "TransitionScreen");
  canvas.SetSortingOrder(theme::kCurtainOrder);
  auto& curtain = canvas.Add<TransitionScreen>();
  curtain.canvas = canvas;
  curtain.background = kit::Gradient(canvas, "background", theme::kSky, theme::kDeepSky);
  curtain.background->SetRaycastTarget(true);
  curtain.watch = kit::Icon(canvas, "watch", "stopwatch", kit::Sized({220, 220}));
  curtain.watchAnimator = kit::Spin(curtain.watch->Object(), 1.6f);
  return curtain;
}

}  // namespace lookwell
