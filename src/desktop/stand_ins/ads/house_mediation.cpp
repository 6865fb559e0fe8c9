/*
 * Answers the game's ad calls from a few fields in memory, with no network behind them. Loading a
 * full-screen ad notes its unit under its format, showing it uses that note up, and closing it
 * reports the reward, if earned, and then that the ad is hidden. A banner needs both a finished
 * load and a wish to show it, in either order, and UpdateBanner weighs the two. Events are posted
 * to the SDK thread, not raised inside the call that causes them.
 */
#include "desktop/stand_ins/ads/house_mediation.h"

#include "desktop/stand_ins/ads/house_ads.h"
#include "desktop/stand_ins/sdk_thread.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {
namespace {

constexpr double kBannerRetrySeconds = 30;

// House ads earn nothing.
AdInfo Describe(const std::string& adUnitId) {
  return {
      .adUnitIdentifier = adUnitId, .networkName = "House", .creativeIdentifier = "placeholder"};
}

// The values are copied into the posted call, so they may be temporaries. The event is held by
// reference and has to live until that call has run.
template <class... Args, class... Values>
void RaiseOnSdkThread(const Event<Args...>& event, Values... values) {
  SdkThread::Post([&event, values...] { event.Raise(values...); });
}

}  // namespace

void HouseMediation::InitializeSdk() { RaiseOnSdkThread(SdkInitialized); }

void HouseMediation::ShowMediationDebugger() {
  const auto state = [](bool isReady) { return isReady ? "ready" : "not loaded"; };
  // An empty optional means that SetHasUserConsent was not called, which is not the same as a
  // refusal.
  const char* consent = !hasUserConsent ? "not asked" : *hasUserConsent ? "given" : "refused";
  AndroidNativeUI::Plugin::ShowDialog(
      "House ads", fmt::format("Interstitial: {}\nRewarded: {}\nBanner: {}\nConsent: {}",
                               state(loadedUnits.contains(FullScreenFormat::Interstitial)),
                               state(loadedUnits.contains(FullScreenFormat::Rewarded)),
                               state(isBannerLoaded), consent));
}

void HouseMediation::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                            std::any) {
  extraParameterKeys[adUnitId] = key;
}

FullScreenAdCallbacks& HouseMediation::CallbacksOf(FullScreenFormat format) {
  return format == FullScreenFormat::Rewarded ? rewarded : interstitial;
}

void HouseMediation::Load(FullScreenFormat format, const std::string& adUnitId) {
  // A failed load leaves an ad that was loaded earlier in place.
  if (failsLoads) return RaiseOnSdkThread(CallbacksOf(format).LoadFailed, adUnitId, kNoFillError);
  // One ad is kept per format: loading unit B after unit A makes IsReady false for A.
  loadedUnits[format] = adUnitId;
  RaiseOnSdkThread(CallbacksOf(format).Loaded, adUnitId);
}

bool HouseMediation::IsReady(FullScreenFormat format, const std::string& adUnitId) const {
  const auto loaded = loadedUnits.find(format);
  // False for both formats while a full-screen ad is open, so a second one cannot cover it.
  return loaded != loadedUnits.end() && loaded->second == adUnitId && !fullScreenAd;
}

void HouseMediation::Show(FullScreenFormat format, const std::string& adUnitId) {
  const FullScreenAdCallbacks& callbacks = CallbacksOf(format);
  // Has to be settled before the erase, after which IsReady would be false.
  const bool canShow = IsReady(format, adUnitId) && !failsShows;
  // The ad is used up even if it then fails to show, so the game must load another.
  loadedUnits.erase(format);
  if (!canShow) return RaiseOnSdkThread(callbacks.DisplayFailed, adUnitId, kDisplayError);
  fullScreenAd = ShowHouseAd(format, Guard([this, format, adUnitId](bool earnedReward) {
                               OnClosed(format, adUnitId, earnedReward);
                             }));
  RaiseOnSdkThread(callbacks.Displayed, adUnitId);
  RaiseOnSdkThread(callbacks.RevenuePaid, adUnitId, Describe(adUnitId));
}

void HouseMediation::OnClosed(FullScreenFormat format, const std::string& adUnitId,
                              bool earnedReward) {
  // Not at the end of the countdown: what the reward sets off should happen in plain view.
  if (earnedReward) RaiseOnSdkThread(rewarded.ReceivedReward, adUnitId);
  RaiseOnSdkThread(CallbacksOf(format).Hidden, adUnitId, Describe(adUnitId));
}

void HouseMediation::CreateBanner(const std::string& adUnitId) {
  // Repeated calls do nothing while a banner is loaded or loading, so at most one loading routine
  // runs.
  if (!isBannerLoaded && !bannerLoading.IsRunning())
    bannerLoading = LoadBanner(adUnitId).Start(*this);
}

// Takes the id by value because the routine outlives the call that starts it. While failsLoads is
// set, it reports a failure and tries again every 30 seconds; once the flag is cleared, the next
// try succeeds.
Routine HouseMediation::LoadBanner(std::string adUnitId) {
  while (failsLoads) {
    RaiseOnSdkThread(banner.LoadFailed, adUnitId, kNoFillError);
    co_await Seconds(kBannerRetrySeconds);
  }
  isBannerLoaded = true;
  RaiseOnSdkThread(banner.Loaded, adUnitId);
  // A ShowBanner that came during the loading takes effect here.
  UpdateBanner(adUnitId);
}

void HouseMediation::DestroyBanner(const std::string& adUnitId) {
  // Stopped first, or a waiting retry could bring the banner back later.
  bannerLoading.Stop();
  isBannerLoaded = false;
  HideBanner(adUnitId);
}

void HouseMediation::SetBannerBackgroundColor(const std::string&, Color color) {
  // Used when a banner is next built; one on screen keeps its colour.
  bannerColor = color;
}

void HouseMediation::ShowBanner(const std::string& adUnitId) {
  isBannerWanted = true;
  UpdateBanner(adUnitId);
}

void HouseMediation::HideBanner(const std::string& adUnitId) {
  isBannerWanted = false;
  UpdateBanner(adUnitId);
}

// Does nothing when the screen already matches both flags. Hiding destroys the banner, so showing
// it again builds a new one and reports revenue once more.
void HouseMediation::UpdateBanner(const std::string& adUnitId) {
  if (!isBannerLoaded || !isBannerWanted) {
    if (bannerAd) bannerAd->DestroyNow();
  } else if (!bannerAd) {
    bannerAd = ShowHouseBanner(bannerColor);
    RaiseOnSdkThread(banner.RevenuePaid, adUnitId, Describe(adUnitId));
  }
}

}  // namespace lookwell
