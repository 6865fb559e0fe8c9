#pragma once

namespace lookwell {

// Each of these turns the events of one format's provider into analytics events. Init is a start
// hook; subscribing again replaces the earlier subscriptions.

class InterstitialAnalytics {
 public:
  static void Init();
  static void Subscribe();
  static void UnSubscribe();
};

class RewardedAnalytics {
 public:
  static void Init();
  static void Subscribe();
  static void UnSubscirbe();
};

class BannerAnalytics {
 public:
  static void Init();
  static void Subscribe();
  static void UnSubscribe();
};

}  // namespace lookwell
