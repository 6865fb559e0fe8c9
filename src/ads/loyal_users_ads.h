#pragma once

namespace lookwell {

// The pacing for players far into the game: a run of interstitials in a row, then a spaced run,
// in turn.
class LoyalUsersAds {
 public:
  static bool IsUserLoyal();
  static bool CanShowOnStart();
  static int InterLoyalAdsInRow();
  static int InterLoyalAdsByDefault();

  // Counts as a request. The first of a run is refused, unless OnGameStarted came before it.
  static bool CanShowInterForLoyal();
  static void OnGameStarted();
};

}  // namespace lookwell
