#include "ads/um_ads_controller.h"

#include "ads/ads_controller.h"
#include "ads/ads_manager.h"
#include "analytics/analytics_events.h"
#include "data/backend/firebase_manager.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/objects/scenes.h"
#include "foundation/scene_names.h"
#include "localization/texts.h"
#include "platform/backend/backend_suite.h"
#include "platform/platform.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/audio_fon_controller.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {
namespace {

struct FacadeSlot {
  Handle<UMAdsController> instance;
};

bool IsTestContentMode() { return ConfigManager::isTestContentMode() == 1; }

template <class Callback, class... Args>
void RunIfGiven(const Callback& callback, Args... arguments) {
  if (callback) callback(arguments...);
}

void PauseMusic() {
  if (const auto music = AudioFonController::instance()) music->PauseMusic();
}

void ResumeMusic() {
  if (const auto music = AudioFonController::instance()) music->PlayMusic();
}

}  // namespace

Handle<UMAdsController> UMAdsController::instance() { return ProcessState<FacadeSlot>().instance; }

void UMAdsController::OnCreate() {
  if (instance()) return Object().Destroy();
  ProcessState<FacadeSlot>().instance = *this;
  Object().KeepAcrossScenes();
  AdsController::InterstitialHidden().Subscribe(*this, [this] { OnInterstitialHidden(); });
  AdsController::BannerLoaded().Subscribe(*this, [this] { OnBannerLoaded(); });
  AdsController::RewardedShown().Subscribe(*this, PauseMusic);
  AdsController::RewardedHidden().Subscribe(*this, ResumeMusic);
  AdsController::RewardedReward().Subscribe(*this, [this] { OnReward(); });
}

void UMAdsController::OnStart() {
  titleNoInternet = Texts::Error_NoInternet();
  messageNoInternet = Texts::Error_CheckConnection();
  titleNoAds = Texts::Error_NoAd();
  messageNoAds = Texts::Error_AdNotAvailable();
}

void UMAdsController::CustomRewardedVideo(Action callback, Action notAvailable) {
  if (IsTestContentMode()) return RunIfGiven(callback);
  if (!instance()->ShowRewarded(BonusType::Custom, std::move(callback))) RunIfGiven(notAvailable);
}

bool UMAdsController::ShowRewarded(BonusType reward, Action callback) {
  if (!AdsController::IsRewardedVideoAvailable()) {
    AdsController::LoadVideo();
    AndroidNativeUI::Instance().ShowNativeDialog(titleNoAds, messageNoAds);
    AnalyticsEvents::EventNoRewardedAvailable();
    return false;
  }
  indexRewardedVideo = reward;
  rewardedCompleteEvent = std::move(callback);
  AdsController::ShowRewarderVideo({}, {}, RewardedReason::Undefined);
  return true;
}

void UMAdsController::OnReward() {
  AnalyticsEvents::EventAds_RewardedReward_N();
  ++CountRewarderPerGame;
  switch (indexRewardedVideo) {
    case BonusType::Default:
      AdsController::LoadVideo();
      AnalyticsEvents::EventRewardedHint();
      break;
    case BonusType::BonusLevel:
      AudioController::ButtonClick();
      DataController::Data().isStartBonusLevel = true;
      AnalyticsEvents::EventRewardedBonus();
      Scenes::Load(SceneNames::kBonusLevel);
      break;
    case BonusType::PlusTime:
      AnalyticsEvents::EventRewardedShownPlusTime();
      AdsController::LoadVideo();
      break;
    case BonusType::Custom: RunIfGiven(std::exchange(rewardedCompleteEvent, {})); break;
  }
}

void UMAdsController::ShowNonRewardedVideoMethod(Action complete, std::function<void(bool)> showed,
                                                 InterstitialReason reason) {
  const bool isExcused = IsTestContentMode() || (ConfigManager::SkipInterIfRewardedInGamePlay() &&
                                                 CountRewarderPerGame >= 1);
  if (!isExcused && !AdsController::IsInterstitialAvailable()) {
    AdsManager::InterNotAvailable(reason);
    AdsController::LoadInterstitial();
    RunIfGiven(showed, false);
    return RunIfGiven(complete);
  }
  // The controller would drop a request that its own rule refuses, and the caller would wait.
  if (isExcused || !AdsManager::CanShowInter(reason) ||
      !AdsController::CanShowInterstitial(reason)) {
    RunIfGiven(complete);
    return RunIfGiven(showed, false);
  }
  PauseMusic();
  interstitialCompleteEvent = std::move(complete);
  interstitialShowed = std::move(showed);
  using enum DataController::GameModeType;
  const auto mode = DataController::Instance() ? DataController::Instance()->GameMode : Normal;
  isPlainInterstitial = mode == None;
  if (mode != None && mode != Daily) AudioClip::StopAll();
  AdsController::ShowInterstitial(reason);
}

void UMAdsController::OnInterstitialHidden() {
  ResumeMusic();
  // Taken out first, as the continuation may ask for another interstitial.
  const Action complete = std::exchange(interstitialCompleteEvent, {});
  const auto showed = std::exchange(interstitialShowed, {});
  RunIfGiven(complete);
  RunIfGiven(showed, true);
  if (isPlainInterstitial) Log::Info("Non Rewarded Ads closed1");
  AdsController::LoadInterstitial();
}

void UMAdsController::ShowBanner() {
  Log::Info("ShowBanner()");
  AdsController::ShowBanner(BannerReason::Undefined);
}

void UMAdsController::HideBanner() {
  Log::Info("HideBanner()");
  AdsController::HideBanner();
}

void UMAdsController::LoadBaner() { AdsController::LoadBanner(); }

void UMAdsController::OnBannerLoaded() {
  const std::string& scene = Scenes::ActiveName();
  if (scene == SceneNames::kMain || scene == SceneNames::kDailyChallenge) HideBanner();
}

void UMAdsController::SetConsent(bool allowed) { AdsController::SetConsent(allowed); }

void UMAdsController::InitCloudMessaging() {
  if (!FirebaseManager::isAvailable()) Log::Info("[SDK] >>-->> Firebase CloudMessaging dont init");
  if (std::exchange(isCloudMessagingAsked, true)) return;
  FirebaseManager::WhenInited(*this, [this](bool available) {
    if (available) ListenToCloudMessages();
  });
}

void UMAdsController::ListenToCloudMessages() {
  BackendSuite& backend = Platform::Get<BackendSuite>();
  backend.TokenReceived.Subscribe(
      *this, [](const std::string&) { Log::Info("Received a registration token"); });
  backend.MessageReceived.Subscribe(*this, [](const CloudMessage& message) {
    Log::Info("From: {}", OutsideText(message.from));
    Log::Info("Message ID: {}", OutsideText(message.messageId));
  });
  Log::Info("[SDK] >>-->> Firebase CloudMessaging Init");
}

}  // namespace lookwell
