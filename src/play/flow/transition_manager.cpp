/*
 * Covers level changes with the transition screen and does the real work in its callback. On a
 * restart that callback asks for an interstitial and hands it the scene load as the follow-up.
 */
#include "play/flow/transition_manager.h"

#include "ads/ads_manager.h"
#include "play/flow/level_controller.h"
#include "ui/transition_screen.h"

namespace lookwell {

void TransitionManager::RestartCurrentLevel(InterstitialReason reason) {
  const Action load = [] { LevelController::Instance().ShowNextLevel(); };
  TransitionScreen::DoShow([=] { AdsManager::ShowInterTimeInterval(reason, load); },
                           SkipFramesOnLoad);
}

void TransitionManager::OpenBonusLevel(Action open) {
  TransitionScreen::DoShow(std::move(open), SkipFramesOnLoad);
}

}  // namespace lookwell
