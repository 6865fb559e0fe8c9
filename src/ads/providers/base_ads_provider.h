#pragma once

#include <string>

#include "ads/providers/ad_providers.h"
#include "ads/providers/callback_listeners.h"
#include "engine/core/handle.h"

namespace lookwell {

// A provider of all three formats over an SDK. It turns the SDK's callbacks, from any thread, into
// provider events that are queued to the main thread in the same order.
class BaseAdsProvider : public IBannerProvider,
                        public IInterstitialAdsProvider,
                        public IRewardedVideoProvider,
                        public Lifetime {
 public:
  // Starts the SDK and sets the three listeners. It comes before everything else.
  virtual void Init(const std::string& customUserId) = 0;

  void InitInterstitial() override;
  void InitRewardedVideo() override;
  void InitBanner() override;
  void ReleaseInterstitial() final { interstitialLink.Renew(); }
  void ReleaseRewardedVideo() final { rewardedLink.Renew(); }
  void ReleaseBanner() final { bannerLink.Renew(); }

  void LoadInterstitial() override { Post(InterstitialLoadingStarted); }
  void LoadRewardedVideo() override { Post(RewardedLoadingStared); }
  void LoadBanner() override {}

 protected:
  virtual void OnInterstitialLoaded() { Post(InterstitialLoaded); }
  virtual void OnInterstitialLoadFail(const std::string& error) {
    Post(InterstitialFailedToLoad, error);
  }
  virtual void OnInterstitialShowed() { Post(InterstitialShowed); }
  virtual void OnInterstitialClosed() { Post(InterstitialClosed); }
  virtual void OnInterstitialClick() {}
  virtual void OnInterstitialFailedToShow(const std::string& error) {
    Post(InterstitialFailedToShow, error);
  }

  virtual void OnVideoRewardedVideoLoaded() { Post(RewardedVideoLoaded); }
  virtual void OnVideoRewardedLoadingFailed(const std::string& error) {
    Post(RewardedVideoFailedToLoad, error);
  }
  virtual void OnVideoRewardedShowFailed(const std::string& error) {
    Post(RewardedVideoFailedToShow, error);
  }
  virtual void OnVideoRewardedVideoShown() { Post(RewardedVideoShown); }
  virtual void OnVideoRewardedVideoClosed() { Post(RewardedVideoClosed); }
  virtual void OnVideoRewardedVideoRewarded() { Post(RewardedVideoRewarded); }

  virtual void OnBannerShown() { Post(BannerShown); }
  virtual void OnBannerLoaded() { Post(BannerLoaded); }
  virtual void OnBannerFailedToLoad(const std::string& error) { Post(BannerFailedToLoad, error); }
  void OnBannerAdExpandedEvent() { Post(BannerAdExpandedEvent); }

  Handle<IInterstitialCallbackListener> InterstitialCallbackListener;
  Handle<IRewardedCallbackListener> RewardedCallbackListener;
  Handle<IBannerCallbackListener> BannerCallbackListener;

 private:
  template <class... Args>
  void Link(const Lifetime& link, Event<Args...>& callback,
            void (BaseAdsProvider::*handler)(Args...));
  void Post(const Event<>& event) const;
  void Post(const Event<const std::string&>& event, const std::string& error) const;

  // They own each format's subscriptions to its listener.
  Lifetime interstitialLink;
  Lifetime rewardedLink;
  Lifetime bannerLink;
};

}  // namespace lookwell
