/*
 * Builds placeholder ads from the game's own interface kit, under the world's persistent root. A
 * full-screen ad is run by one component, whose handles the build functions fill with the parts
 * they make. It counts down, waits for the close button or Escape, and reports through its
 * callback whether a reward was earned. The only record of an earned reward is that the "earned"
 * pill is active. An ad without a reward leaves the countdown and pill handles empty, and the
 * component goes by that.
 */
#include "desktop/stand_ins/ads/house_ads.h"

#include "engine/input/input.h"
#include "engine/objects/world.h"
#include "localization/keys.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"

namespace lookwell {
namespace {

using namespace kit;

constexpr int kCountdownSeconds = 3;

class FullScreenHouseAd : public Component {
 public:
  // Gets false from an ad closed early and from one that offers no reward.
  std::function<void(bool earnedReward)> closed;
  Handle<PushButton> adClose;
  // These three belong to a rewarded ad.
  Handle<Text> countdown;
  Handle<GameObject> watching;
  Handle<GameObject> earned;

 private:
  void OnCreate() override {
    Input::CancelFingers();
    // Escape does what the button does, even during the countdown, and then forfeits the reward.
    Input::CaptureKeys(*this, [this](Key key) {
      if (key == Key::Escape) Close();
    });
    adClose->Clicked.Subscribe(*this, [this] { Close(); });
    // An ad without a reward has no countdown label, so nothing is started for it.
    if (countdown) StartRoutine(CountDown());
  }

  // Shows 3, 2 and 1 for a second each, then swaps the two pills. From that moment on, Close
  // reports a reward.
  Routine CountDown() {
    for (int left = kCountdownSeconds; left > 0; --left) {
      countdown->SetText(std::to_string(left));
      co_await RealSeconds(1);
    }
    watching->SetActive(false);
    earned->SetActive(true);
  }

  void Close() {
    // Must be read before the ad is destroyed, as the pill goes with it. The handle is tested
    // first because it is empty in an ad without a reward.
    const bool earnedReward = earned && earned->IsActiveSelf();
    Object().DestroyNow();
    closed(earnedReward);
  }
};

// The persistent root is what lets an ad outlive scene loads. The sorting order places it among
// whatever else is drawn.
GameObject& Overlay(std::string name, int sortingOrder) {
  GameObject& root = Group(World::Current().PersistentRoot(), std::move(name));
  root.SetSortingOrder(sortingOrder);
  return root;
}

void BuildCard(GameObject& root, std::string_view icon) {
  GameObject& card = Panel(root, "card", theme::kCream, theme::kSand, theme::kPanelRadius,
                           At(Anchor::kCenter, {0, 160}, {theme::kPopupWidth, 980}));
  Shape(card, "well", theme::kSand, kRound, At(Anchor::kTop, {0, -280}, {400, 400}));
  Icon(card, "picture", icon, At(Anchor::kTop, {0, -280}, {250, 250}));
  // Room for two lines of the title and of the body.
  KeyLabel(card, "title", Keys::houseAd_Title, theme::kTitleSize, theme::kInk, Top(200, 500, 60));
  KeyLabel(card, "body", Keys::houseAd_Body, theme::kBodySize, theme::kSoftInk, Top(170, 710, 80));
}

// A pill below the card, with a disc on its left for the caller to fill.
GameObject& StatusPill(GameObject& root, std::string name, std::string key, theme::Tone tone) {
  GameObject& pill = Shape(root, std::move(name), tone.face, kRound,
                           At(Anchor::kCenter, {0, -480}, {theme::kPopupWidth, 160}))
                         .Object();
  KeyLabel(pill, "status", std::move(key), theme::kBodySize, tone.ink, Fill({170, 16, 56, 16}));
  return Shape(pill, "disc", theme::kWhite, kRound, At(Anchor::kLeft, {80, 0}, {120, 120}))
      .Object();
}

// Makes both pills in the same place, so that one can take over from the other, and hides the
// earned one for now. StatusPill returns the disc, so the pill to switch on and off is the disc's
// parent.
void BuildRewardStatus(GameObject& root, FullScreenHouseAd& ad) {
  GameObject& timer = StatusPill(root, "watching", Keys::houseAd_KeepWatching, theme::kYellow);
  ad.countdown = Label(timer, "countdown", " ", theme::kTitleSize, theme::kInk);
  ad.watching = timer.Parent();
  GameObject& prize = StatusPill(root, "earned", Keys::houseAd_RewardEarned, theme::kGreen);
  Icon(prize, "gift", "gift", Sized({80, 80}));
  ad.earned = prize.Parent();
  ad.earned->SetActive(false);
  PopIn(*ad.earned);
}

}  // namespace

GameObject& ShowHouseBanner(Color background) {
  GameObject& root = Overlay("HouseBanner", theme::kBannerOrder);
  World::Current().Build([&] {
    GameObject& band =
        Blocker(Group(root, "band", Bottom(theme::kBannerHeight)), "fill", background).Object();
    Shape(band, "edge", theme::kBannerBand, 0, Top(4));
    // Keeps the picture and texts within a popup's width, however wide the band is.
    GameObject& strip = Group(band, "strip", Sized({theme::kPopupWidth, theme::kBannerHeight}));
    Icon(strip, "picture", "picture", At(Anchor::kLeft, {50, 0}, {90, 90}));
    KeyLabel(strip, "title", Keys::houseAd_Title, theme::kBodySize, theme::kInk,
             Fill({130, 18, 0, 74}))
        .SetAlignment(Anchor::kLeft);
    KeyLabel(strip, "body", Keys::houseAd_Body, theme::kSmallSize, theme::kSoftInk,
             Fill({130, 78, 0, 20}))
        .SetAlignment(Anchor::kLeft);
  });
  return root;
}

GameObject& ShowHouseAd(FullScreenFormat format, std::function<void(bool earnedReward)> closed) {
  const bool isRewarded = format == FullScreenFormat::Rewarded;
  GameObject& root = Overlay("HouseAd", theme::kFullScreenAdOrder);
  // The component is added before its handles are filled, and its OnCreate uses adClose and
  // countdown, so both have to be set within this build.
  World::Current().Build([&] {
    auto& ad = root.Add<FullScreenHouseAd>();
    ad.closed = std::move(closed);
    Blocker(root, "cover", theme::kNavy);
    Gradient(root, "sky", theme::kDeepSky, theme::kNavy);
    BuildCard(root, isRewarded ? "video" : "picture");
    if (isRewarded) BuildRewardStatus(root, ad);
    ad.adClose = MakeButton(root, "adClose", {.tone = theme::kPlain, .icon = "glyph_close"},
                            At(Anchor::kTopRight, {-110, -110}, {140, 140}));
  });
  return root;
}

}  // namespace lookwell
