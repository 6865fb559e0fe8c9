#pragma once

#include "ads/providers/ad_providers.h"

namespace lookwell {

// Providers for where no ad SDK runs. They show nothing, and raise their events inside the calls.

class DummyInterstitialAdsProvider final : public IInterstitialAdsProvider {
 public:
  void InitInterstitial() override {}
  void LoadInterstitial() override;
  bool IsAvailableInterstitial() const override { return true; }
  void ShowInterstitial(InterstitialReason reason) override;
  void ReleaseInterstitial() override {}
  void SetConsent(bool) override {}
};

// Starts with one video ready. A load takes a few seconds and fails now and then.
class DummyRewardedVideoProvider final : public IRewardedVideoProvider, public Lifetime {
 public:
  void InitRewardedVideo() override {}
  void LoadRewardedVideo() override;
  bool IsAvailableRewardedVideo() const override { return isAvailable; }
  void ShowRewardedVideo() override;
  void ReleaseRewardedVideo() override {}

 private:
  bool isAvailable = true;
};

class DummyBannerProvider final : public IBannerProvider {
 public:
  void InitBanner() override {}
  void LoadBanner() override { BannerLoaded.Raise(); }
  bool IsAvailableBanner() const override { return true; }
  void ShowBanner() override;
  void HideBanner() override { isShowed = false; }
  void ReleaseBanner() override {}

 private:
  bool isShowed = false;
};

}  // namespace lookwell
