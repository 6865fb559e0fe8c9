#pragma once

#include <string>

namespace lookwell {

// Each of these turns the events of one format's provider into analytics events. Init is a start
// hook; subscribing again replaces the earlier subscriptions.

class InterstitialAnalytics {
 public:
  static void Init();
  static void Subscribe();
  static void UnSubscribe();

 private:
  static void InterstitialLoadingStared();
  static void InterstitialLoadingFinished();
  static void InterstitialLoadingFailed(const std::string& error);
  static void InterstitialShown();
  static void InterstitialHidden();
};

class RewardedAnalytics {
 public:
  static void Init();
  static void Subscribe();
  static void UnSubscirbe();

 private:
  static void RewardedLoadingStared();
  static void RewardedLoadingFinished();
  static void RewardedLoadingFailed(const std::string& error);
  static void RewardedShown();
  static void RewardedReward();
  static void RewardedHidden();
};

class BannerAnalytics {
 public:
  static void Init();
  static void Subscribe();
  static void UnSubscribe();

 private:
  static void BannerShown();
};

}  // namespace lookwell
