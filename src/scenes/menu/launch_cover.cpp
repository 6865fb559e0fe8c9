/*
 * Draws the launch picture, a gradient with the logo and a version label, and for the menu wraps
 * it in a holder whose component gets the picture to hide.
 */
#include "scenes/menu/launch_cover.h"

#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/theme.h"
#include "scenes/menu/logo.h"
#include "shell/start_up/hide_screen_logo_automatic.h"
#include "shell/start_up/splash_screen.h"

namespace lookwell {

GameObject& BuildLaunchPicture(GameObject& parent, std::string name) {
  Image& sky = kit::Gradient(parent, std::move(name), theme::kSky, theme::kDeepSky);
  // Makes the picture take the touches that land on it.
  sky.SetRaycastTarget(true);
  GameObject& picture = sky.Object();
  BuildLogo(picture, kit::At(Anchor::kCenter, {0, 120}, kLogoSize));
  picture.Add<SplashScreen>().buildVersionAndNumber = kit::Label(
      picture, "buildVersionAndNumber", "", theme::kSmallSize, theme::kWhite, kit::Bottom(100, 60));
  return picture;
}

void BuildLaunchCover(GameObject& root) {
  GameObject& holder = kit::Group(root, "HideScreenLogoAutomatic");
  // C++ evaluates the right side of an assignment first, so the picture is built before the
  // component is added.
  holder.Add<HideScreenLogoAutomatic>().LoadsScreen = BuildLaunchPicture(holder, "LoadsScreen");
}

}  // namespace lookwell
