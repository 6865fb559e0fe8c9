/*
 * Builds a boot scene of a sky, the saved data, the container context and the analytics and ads,
 * which need the context to exist first.
 */
#include "scenes/boot_scene.h"

#include "data/save/data_controller.h"
#include "foundation/container/project_context.h"
#include "scenes/common/analytics_and_ads.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/theme.h"

namespace lookwell {

void BuildBootScene(GameObject& root) {
  kit::Gradient(root, "sky", theme::kSky, theme::kDeepSky);

  root.AddChild("DataController").Add<DataController>();
  auto& context = root.AddChild("ProjectContext").Add<ProjectContext>();
  context.KeepAcrossScenes = true;
  BuildAnalyticsAndAds(root, context);
}

}  // namespace lookwell
