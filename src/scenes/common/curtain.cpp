/*
 * Builds the curtain as a canvas of its own, with a sky, a spinning stopwatch and a loading label,
 * and hands each part to the transition screen that drives them.
 */
#include "scenes/common/curtain.h"

#include "engine/widgets/canvas_group.h"
#include "localization/keys.h"
#include "scenes/kit/labels.h"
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
  // Takes the touches, so that none reach the scene beneath while the curtain is up.
  curtain.background->SetRaycastTarget(true);
  curtain.watch = kit::Icon(canvas, "watch", "stopwatch", kit::Sized({220, 220}));
  curtain.watchAnimator = kit::Spin(curtain.watch->Object(), 1.6f);

  // Below the spinner, as wide as a popup.
  GameObject& loading =
      kit::Group(canvas, "loading", kit::At(Anchor::kCenter, {0, -250}, {800, 220}));
  // One group lets the whole label fade together. Its top is at -250 + 110 = -140, which is 30
  // below the stopwatch's edge at -110.
  curtain.loading = loading.Add<CanvasGroup>();
  kit::Shadowed(kit::KeyLabel(loading, "loadingLabel", Keys::text_loading, theme::kHeadingSize,
                              theme::kWhite, kit::Top(100)));
  return curtain;
}

}  // namespace lookwell
