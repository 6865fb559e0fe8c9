/*
 * Paces interstitials for players past a remote level, in place of the ordinary start and
 * all-found rules of AdsManager. Both rules call CanShowInterForLoyal, so their requests advance
 * one shared cycle. The cycle lives in LoyalState and is not written to preferences.
 */
#include "ads/loyal_users_ads.h"

#include <utility>

#include "ads/ads_manager.h"
#include "ads/start_counter.h"
#include "data/config/config_manager.h"
#include "engine/core/process_state.h"
#include "engine/core/saturating.h"

namespace lookwell {
namespace {

struct LoyalState {
  int currentAdsInRow = 0;
  int currentAdsByDefault = 0;
  bool showAdsInRow = true;
  StartCounter showinter;
  bool skipFirst = true;
};

LoyalState& State() { return ProcessState<LoyalState>(); }

const FirebaseData& Remote() { return ConfigManager::FirebaseConfig().Data(); }

}  // namespace

// The limit itself is not enough: with InterLoyalLevel 50, loyalty starts at level 51.
bool LoyalUsersAds::IsUserLoyal() { return AdsManager::CurrentLevel() > Remote().InterLoyalLevel; }

bool LoyalUsersAds::CanShowOnStart() {
  return AdsManager::CurrentLevel() > Remote().InterShowOnLaunchAfterLevel;
}

int LoyalUsersAds::InterLoyalAdsInRow() { return Remote().InterLoyalAdsInRow; }

int LoyalUsersAds::InterLoyalAdsByDefault() { return Remote().InterLoyalAdsByDefault; }

bool LoyalUsersAds::CanShowInterForLoyal() {
  LoyalState& state = State();
  // Reads and clears the flag in one step, so only one request is refused this way.
  if (std::exchange(state.skipFirst, false)) return false;
  if (state.showAdsInRow) {
    // The remote length may shrink below the count during a run.
    state.currentAdsInRow = SaturatingAdd(state.currentAdsInRow, 1);
    // The ad is counted before the comparison, so a remote length of 0 still gives one ad before
    // the switch.
    if (state.currentAdsInRow >= InterLoyalAdsInRow()) {
      state.currentAdsInRow = 0;
      state.showAdsInRow = false;
    }
    return true;
  }
  // Requests reach this counter only in the spaced run; those granted in a row don't feed it.
  state.showinter.Count();
  if (!state.showinter.TakeIfDue(Remote().InterShowInterval)) return false;
  state.currentAdsByDefault = SaturatingAdd(state.currentAdsByDefault, 1);
  if (state.currentAdsByDefault >= InterLoyalAdsByDefault()) {
    state.currentAdsByDefault = 0;
    state.showAdsInRow = true;
  }
  return true;
}

void LoyalUsersAds::OnGameStarted() { State().skipFirst = false; }

}  // namespace lookwell
