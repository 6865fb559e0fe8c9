#include "ads/providers/dummy_providers.h"

#include "engine/core/random.h"
#include "foundation/delay_call.h"

namespace lookwell {
namespace {

constexpr float kShortestLoadSeconds = 1;
constexpr float kLongestLoadSeconds = 4;
constexpr float kFailureChance = 0.33f;

}  // namespace

void DummyInterstitialAdsProvider::LoadInterstitial() {
  InterstitialLoadingStarted.Raise();
  InterstitialLoaded.Raise();
}

void DummyInterstitialAdsProvider::ShowInterstitial(InterstitialReason) {
  InterstitialShowed.Raise();
  InterstitialClosed.Raise();
}

void DummyRewardedVideoProvider::LoadRewardedVideo() {
  RewardedLoadingStared.Raise();
  DelayCall::Run(*this, Random::Range(kShortestLoadSeconds, kLongestLoadSeconds), [this] {
    isAvailable = Random::Range(0.f, 1.f) > kFailureChance;
    if (isAvailable) {
      RewardedVideoLoaded.Raise();
    } else {
      RewardedVideoFailedToLoad.Raise("Failure");
    }
  });
}

void DummyRewardedVideoProvider::ShowRewardedVideo() {
  isAvailable = false;
  RewardedVideoShown.Raise();
  RewardedVideoRewarded.Raise();
  RewardedVideoClosed.Raise();
}

void DummyBannerProvider::ShowBanner() {
  if (!std::exchange(isShowed, true)) BannerShown.Raise();
}

}  // namespace lookwell
