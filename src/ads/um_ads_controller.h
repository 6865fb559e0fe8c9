#pragma once

#include <functional>
#include <string>

#include "analytics/interstitial_reason.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

// What the game's screens use for ads: rewarded videos, the banner and consent. It pauses the music
// around an ad. The boot scene holds it, and it lasts the whole run.
class UMAdsController : public Component {
 public:
  enum class BonusType { Default = 0, BonusLevel = 1, PlusTime = 2, Custom = 4 };

  static Handle<UMAdsController> instance();

  // `callback` runs only if the reward is earned. With no video ready the player is told so, and
  // `notAvailable` runs.
  static void CustomRewardedVideo(Action callback, Action notAvailable = {});
  static void SetConsent(bool allowed);

  // Its reward starts the classic bonus level anew.
  void ShowRewartedVideoBonusLevel() { ShowRewarded(BonusType::BonusLevel); }
  void ShowRewartedVideo() { ShowRewarded(BonusType::Default); }
  void ShowRewartedVideoPlusTime() { ShowRewarded(BonusType::PlusTime); }

  // For AdsManager. Each callback that is given runs once, whatever happens.
  void ShowNonRewardedVideoMethod(Action complete, std::function<void(bool)> showed,
                                  InterstitialReason reason);

  void ShowBanner();
  void HideBanner();
  void LoadBaner();

  // Logs the back end's cloud messages from now on. Only the first call counts.
  void InitCloudMessaging();

  std::string titleNoInternet;
  std::string messageNoInternet;
  std::string titleNoAds;
  std::string messageNoAds;
  // Rewards earned in this level. Each level begins by clearing it.
  int CountRewarderPerGame = 0;

 private:
  void OnCreate() override;
  void OnStart() override;

  // False when no video is ready.
  bool ShowRewarded(BonusType reward, Action callback = {});
  void OnReward();
  void OnInterstitialHidden();
  void OnBannerLoaded();
  void ListenToCloudMessages();

  BonusType indexRewardedVideo = BonusType::Default;
  Action rewardedCompleteEvent;
  Action interstitialCompleteEvent;
  std::function<void(bool)> interstitialShowed;
  bool isPlainInterstitial = true;
  bool isCloudMessagingAsked = false;
};

}  // namespace lookwell
