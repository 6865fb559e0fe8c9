#pragma once

#include <any>
#include <string>

#include "engine/core/event.h"
#include "engine/graphics/color.h"
#include "platform/ads/ad_info.h"

namespace lookwell {

enum class FullScreenFormat { Interstitial, Rewarded };

// What the SDK reports of every ad format. Each event begins with the ad unit id; the number of a
// failure is the SDK's error code.
struct AdCallbacks {
  Event<const std::string&> Loaded;
  Event<const std::string&, int> LoadFailed;
  Event<const std::string&> Clicked;
  Event<const std::string&, const AdInfo&> RevenuePaid;
};

struct FullScreenAdCallbacks : AdCallbacks {
  Event<const std::string&> Displayed;
  Event<const std::string&, int> DisplayFailed;
  Event<const std::string&, const AdInfo&> Hidden;
};

struct RewardedAdCallbacks : FullScreenAdCallbacks {
  Event<const std::string&> ReceivedReward;
};

struct BannerAdCallbacks : AdCallbacks {
  Event<const std::string&> Expanded;
  Event<const std::string&> Collapsed;
};

// The SDK that loads and shows ads. It is called on the main thread and raises its events on any.
class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetHasUserConsent(bool allowed) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void InitializeSdk() = 0;
  virtual void ShowMediationDebugger() = 0;

  // Read by the next load of that ad unit.
  virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                      std::any value) = 0;

  virtual void Load(FullScreenFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(FullScreenFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(FullScreenFormat format, const std::string& adUnitId) = 0;

  // At the bottom centre. From then on the SDK loads and refreshes it by itself.
  virtual void CreateBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  Event<> SdkInitialized;
  FullScreenAdCallbacks interstitial;
  RewardedAdCallbacks rewardedInterstitial;
  RewardedAdCallbacks rewarded;
  BannerAdCallbacks banner;
};

}  // namespace lookwell
