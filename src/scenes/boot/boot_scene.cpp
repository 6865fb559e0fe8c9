/*
 * Builds the first scene: the launch picture, then saved data, crash reporting, the container
 * context, analytics and ads, loading and the reminder. The context must exist before the
 * analytics builder, which adds installers to it.
 */
#include "scenes/boot/boot_scene.h"

#include "data/backend/crashlytics_init.h"
#include "data/save/data_controller.h"
#include "foundation/container/project_context.h"
#include "platform/device.h"
#include "scenes/boot/analytics_and_ads.h"
#include "scenes/boot/reminder.h"
#include "scenes/boot/test_panel.h"
#include "scenes/menu/launch_cover.h"
#include "shell/start_up/loading_game_controller.h"

namespace lookwell {

void BuildBootScene(GameObject& root) {
  BuildLaunchPicture(root, "launchPicture");

  root.AddChild("DataController").Add<DataController>();
  root.AddChild("CrashlyticsInit").Add<CrashlyticsInit>();
  auto& context = root.AddChild("ProjectContext").Add<ProjectContext>();
  context.KeepAcrossScenes = true;
  BuildAnalyticsAndAds(root, context);
  root.AddChild("LoadingGameController").Add<LoadingGameController>();
  BuildReminder(root);
  // On other builds neither the panel nor its debug console action exists.
  if (Device::Current().isDevelopmentBuild) BuildTestPanel(root);
}

}  // namespace lookwell
