#include "scenes/boot_scene.h"

#include "foundation/container/project_context.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/theme.h"

namespace lookwell {

void BuildBootScene(GameObject& root) {
  kit::Gradient(root, "sky", theme::kSky, theme::kDeepSky);

  auto& context = root.AddChild("ProjectContext").Add<ProjectContext>();
  context.KeepAcrossScenes = true;
}

}  // namespace lookwell
