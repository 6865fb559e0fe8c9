#include "ads/providers/base_ads_provider.h"

#include "foundation/main_thread.h"

namespace lookwell {

template <class... Args>
void BaseAdsProvider::Link(const Lifetime& link, Event<Args...>& callback,
                           void (BaseAdsProvider::*handler)(Args...)) {
  callback.Subscribe(link, std::bind_front(handler, this));
}

void BaseAdsProvider::InitInterstitial() {
  IInterstitialCallbackListener& listener = *InterstitialCallbackListener;
  Link(interstitialLink, listener.InterstitialLoaded, &BaseAdsProvider::OnInterstitialLoaded);
  Link(interstitialLink, listener.InterstitialFailedToLoad,
       &BaseAdsProvider::OnInterstitialLoadFail);
  Link(interstitialLink, listener.InterstitialShown, &BaseAdsProvider::OnInterstitialShowed);
  Link(interstitialLink, listener.InterstitialClosed, &BaseAdsProvider::OnInterstitialClosed);
  Link(interstitialLink, listener.InterstitialClicked, &BaseAdsProvider::OnInterstitialClick);
  Link(interstitialLink, listener.InterstitialFailedToShow,
       &BaseAdsProvider::OnInterstitialFailedToShow);
}

void BaseAdsProvider::InitRewardedVideo() {
  IRewardedCallbackListener& listener = *RewardedCallbackListener;
  Link(rewardedLink, listener.RewardedVideoLoaded, &BaseAdsProvider::OnVideoRewardedVideoLoaded);
  Link(rewardedLink, listener.RewardedVideoFailedToLoad,
       &BaseAdsProvider::OnVideoRewardedLoadingFailed);
  Link(rewardedLink, listener.RewardedAdFailedToDisplayEvent,
       &BaseAdsProvider::OnVideoRewardedShowFailed);
  Link(rewardedLink, listener.RewardedVideoShown, &BaseAdsProvider::OnVideoRewardedVideoShown);
  Link(rewardedLink, listener.RewardedVideoClosed, &BaseAdsProvider::OnVideoRewardedVideoClosed);
  Link(rewardedLink, listener.RewardedVideoReward, &BaseAdsProvider::OnVideoRewardedVideoRewarded);
}

void BaseAdsProvider::InitBanner() {
  IBannerCallbackListener& listener = *BannerCallbackListener;
  Link(bannerLink, listener.BannerShown, &BaseAdsProvider::OnBannerShown);
  Link(bannerLink, listener.BannerLoaded, &BaseAdsProvider::OnBannerLoaded);
  Link(bannerLink, listener.BannerFailedToLoad, &BaseAdsProvider::OnBannerFailedToLoad);
  Link(bannerLink, listener.BannerAdExpandedEvent, &BaseAdsProvider::OnBannerAdExpandedEvent);
}

void BaseAdsProvider::Post(const Event<>& event) const {
  MainThread::Run(Guard([&event] { event.Raise(); }));
}

void BaseAdsProvider::Post(const Event<const std::string&>& event, const std::string& error) const {
  MainThread::Run(Guard([&event, error] { event.Raise(error); }));
}

}  // namespace lookwell
