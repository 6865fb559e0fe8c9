#pragma once

#include <atomic>
#include <string>

#include "ads/providers/base_ads_provider.h"
#include "engine/async/task.h"

namespace lookwell {

struct BidAnswer;
struct BidRequest;

// The provider on phones. Every load asks the pre-bidding SDK for a bid and hands its answer to the
// mediation SDK. An ad that was shown is replaced at once; a load that fails is tried again after
// 2, 4, 8... seconds.
class AppLovinProvider final : public BaseAdsProvider {
 public:
  class AppLovinCallBackListener;
  enum class AdType { Interstitial = 0, Reward = 1, Banner = 2 };

  // Of the banner.
  static constexpr int Width = 320;
  static constexpr int Height = 50;
  // How the pre-bidding and attribution SDKs name the mediation SDK.
  static constexpr char kMediationNetwork[] = "mediation";

  static Event<>& BeforeDisplayInterstitial();
  static Event<>& onBannerStart();

  void Init(const std::string& customUserId) override;
  void SetConsent(bool allowed) override;

  void LoadInterstitial() override;
  bool IsAvailableInterstitial() const override;
  // With no ad ready, these two start loading one and report it closed.
  void ShowInterstitial(InterstitialReason reason) override;
  void ShowRewardedVideo() override;
  void LoadRewardedVideo() override;
  bool IsAvailableRewardedVideo() const override;

  bool IsAvailableBanner() const override { return true; }
  void ShowBanner() override;
  void HideBanner() override;

 private:
  void OnInterstitialLoaded() override;
  void OnInterstitialLoadFail(const std::string& error) override;
  void OnInterstitialFailedToShow(const std::string& error) override;
  void OnInterstitialClosed() override;
  void OnVideoRewardedVideoLoaded() override;
  void OnVideoRewardedLoadingFailed(const std::string& error) override;
  void OnVideoRewardedShowFailed(const std::string& error) override;
  void OnVideoRewardedVideoClosed() override;

  using Load = void (AppLovinProvider::*)();
  using BidHandler = void (AppLovinProvider::*)(const BidAnswer&);

  void InitializationAmazon();
  void InitializationMax(const std::string& customUserId);
  Task<> Max_OnSdkInitializedEvent();
  void SetupBannerParameters();

  // Exactly one of the two handlers runs, on the main thread.
  void RequestBid(const BidRequest& request, BidHandler onSuccess, BidHandler onError);
  Task<> DeliverBid(BidAnswer answer, BidHandler handler);

  void CreateRequestToAmazonInter();
  void APS_ResponseOnSuccessInter(const BidAnswer& response);
  void OnFailedWithError(const BidAnswer& error);
  void LoadInterstitialFromMax();

  void CreateRequestToAmazonReward();
  void APS_ResponseOnSuccessReward(const BidAnswer& response);
  void APS_OnFailedWithErrorReward(const BidAnswer& error);
  void LoadRewardedAdMax();

  void CreateRequestToAmazonBanner();
  void APS_ResponseOnSuccessBanner(const BidAnswer& response);
  void APS_OnFailedWithErrorBanner(const BidAnswer& error);
  void CreateMaxBanner();

  void QueueLoad(Load load);
  void QueueRetry(Load load, std::atomic<int>& attempt);

  bool isInited = false;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  // Failed loads in a row, counted on the SDK's thread.
  std::atomic<int> interRetryAttempt = 0;
  std::atomic<int> rewardedRetryAttempt = 0;
};

}  // namespace lookwell
