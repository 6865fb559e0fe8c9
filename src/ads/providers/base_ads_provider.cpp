#include "ads/providers/base_ads_provider.h"

#include "foundation/main_thread.h"

namespace lookwell {

void BaseAdsProvider::InitInterstitial() {
  const auto link = [this](auto& event, auto handler) {
    event.Subscribe(interstitialLink, std::bind_front(handler, this));
  };
  IInterstitialCallbackListener& listener = *InterstitialCallbackListener;
  link(listener.InterstitialLoaded, &BaseAdsProvider::OnInterstitialLoaded);
  link(listener.InterstitialFailedToLoad, &BaseAdsProvider::OnInterstitialLoadFail);
  link(listener.InterstitialShown, &BaseAdsProvider::OnInterstitialShowed);
  link(listener.InterstitialClosed, &BaseAdsProvider::OnInterstitialClosed);
  link(listener.InterstitialClicked, &BaseAdsProvider::OnInterstitialClick);
  link(listener.InterstitialFailedToShow, &BaseAdsProvider::OnInterstitialFailedToShow);
}

void BaseAdsProvider::InitRewardedVideo() {
  const auto link = [this](auto& event, auto handler) {
    event.Subscribe(rewardedLink, std::bind_front(handler, this));
  };
  IRewardedCallbackListener& listener = *RewardedCallbackListener;
  link(listener.RewardedVideoLoaded, &BaseAdsProvider::OnVideoRewardedVideoLoaded);
  link(listener.RewardedVideoFailedToLoad, &BaseAdsProvider::OnVideoRewardedLoadingFailed);
  link(listener.RewardedAdFailedToDisplayEvent, &BaseAdsProvider::OnVideoRewardedShowFailed);
  link(listener.RewardedVideoShown, &BaseAdsProvider::OnVideoRewardedVideoShown);
  link(listener.RewardedVideoClosed, &BaseAdsProvider::OnVideoRewardedVideoClosed);
  link(listener.RewardedVideoReward, &BaseAdsProvider::OnVideoRewardedVideoRewarded);
}

void BaseAdsProvider::InitBanner() {
  const auto link = [this](auto& event, auto handler) {
    event.Subscribe(bannerLink, std::bind_front(handler, this));
  };
  IBannerCallbackListener& listener = *BannerCallbackListener;
  link(listener.BannerShown, &BaseAdsProvider::OnBannerShown);
  link(listener.BannerLoaded, &BaseAdsProvider::OnBannerLoaded);
  link(listener.BannerFailedToLoad, &BaseAdsProvider::OnBannerFailedToLoad);
  link(listener.BannerAdExpandedEvent, &BaseAdsProvider::OnBannerAdExpandedEvent);
}

void BaseAdsProvider::Post(const Event<>& event) const {
  MainThread::Run(Guard([&event] { event.Raise(); }));
}

void BaseAdsProvider::Post(const Event<const std::string&>& event, const std::string& error) const {
  MainThread::Run(Guard([&event, error] { event.Raise(error); }));
}

}  // namespace lookwell
