/*
 * Shows the popup of a won level: it starts the fade, passes the result to the base class, sets
 * the title and plays the banner, again from the fade's callback.
 */
#include "play/normal/win_popup.h"

#include "ads/um_ads_controller.h"
#include "engine/widgets/text.h"
#include "localization/texts.h"
#include "play/views/armature.h"

namespace lookwell {

void WinPopup::SetParams(int level, int found, int from) {
  AppearAnimation([this] {
    bannerArmature->Play(kBannerAnimation);
    UMAdsController::instance()->InitCloudMessaging();
  });
  ResultPopup::SetParams(level, found, from);
  labelLevel->SetText(Texts::Game_level(level));
}

void WinPopup::OnStart() { bannerArmature->Play(kBannerAnimation); }

}  // namespace lookwell
