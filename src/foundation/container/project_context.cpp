/*
 * Fills the container when created, in installer order, then initialises the services before the
 * main scene is requested.
 */
#include "foundation/container/project_context.h"

#include "engine/objects/scenes.h"
#include "foundation/scene_names.h"

namespace lookwell {

void ProjectContext::OnCreate() {
  ServiceSingleton::OnCreate();
  // The base call destroys a duplicate, which must not install anything.
  if (!IsAlive()) return;
  for (const auto& installer : installers) installer->InstallBindings(_container);
}

void ProjectContext::OnStart() {
  _container.Initialization();
  Scenes::LoadAsync(SceneNames::kMain);
}

}  // namespace lookwell
