#pragma once

#include <map>
#include <optional>

#include "engine/async/routine.h"
#include "engine/core/handle.h"
#include "platform/ads/mediation_sdk.h"

namespace lookwell {

class GameObject;

// The mediation SDK on a desktop: it fills every ad unit with a house ad, drawn over the game.
class HouseMediation final : public MediationSdk, public Lifetime {
 public:
  static constexpr int kNoFillError = 204;
  static constexpr int kDisplayError = -4205;

  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string& id) override { userId = id; }
  void SetHasUserConsent(bool allowed) override { hasUserConsent = allowed; }
  void SetCreativeDebuggerEnabled(bool) override {}
  void InitializeSdk() override;
  void ShowMediationDebugger() override;
  void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                              std::any value) override;

  void Load(FullScreenFormat format, const std::string& adUnitId) override;
  bool IsReady(FullScreenFormat format, const std::string& adUnitId) const override;
  void Show(FullScreenFormat format, const std::string& adUnitId) override;

  void CreateBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  // How it answers.
  bool failsLoads = false;
  bool failsShows = false;

  // What it was told. Of an ad unit's extra parameters it keeps the latest key.
  std::string userId;
  std::optional<bool> hasUserConsent;
  std::map<std::string, std::string> extraParameterKeys;

 private:
  FullScreenAdCallbacks& CallbacksOf(FullScreenFormat format);
  void OnClosed(FullScreenFormat format, const std::string& adUnitId, bool earnedReward);
  Routine LoadBanner(std::string adUnitId);
  void UpdateBanner(const std::string& adUnitId);

  // The ad unit of each format that has an ad ready.
  std::map<FullScreenFormat, std::string> loadedUnits;
  Handle<GameObject> fullScreenAd;

  RoutineHandle bannerLoading;
  bool isBannerLoaded = false;
  bool isBannerWanted = false;
  Color bannerColor = Color::White();
  Handle<GameObject> bannerAd;
};

}  // namespace lookwell
