/*
 * Checks the ways to get a hint during a level: from the stock, for a video, after repeated misses
 * and through the premium offer that comes and goes. The second argument of PlayLevel is the stock
 * that a test begins with. A used hint puts a spotlight on an item and switches zooming off until
 * that item is tapped, so the zoom flag also tells whether the spotlight is up.
 */
#include "desktop/stand_ins/ads/house_mediation.h"
#include "engine/async/scheduler.h"
#include "engine/objects/world.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/preferences.h"
#include "play/gestures/rect_scaler.h"
#include "play/gestures/touch_input_controller.h"
#include "play/hints/hint_bonus_controller.h"
#include "play/hints/hint_panel.h"
#include "play/hints/premium_hint.h"
#include "support/level_journey.h"
#include "support/reported_events.h"
#include "support/stand_in.h"

namespace lookwell {
namespace {

using Hints = LevelJourney;

int Stock() { return HintBonusController::HintAmount(); }

TEST_F(Hints, OneComesFromTheStockAndTheNextForAVideo) {
  PlayLevel(2, 1);
  // Zooms in first, so that the hint has to work from a view that is not the initial one.
  Pinch(ScreenMiddle(), 200, 300);
  Tap("buttonHint");
  Tap("HintItemButton");
  EXPECT_TRUE(Shows("1/15"));
  EXPECT_EQ(Stock(), 0);
  EXPECT_TRUE(Shows("AD"));

  const int secondsBefore = SecondsLeft();
  Tap("buttonHint");
  WatchVideo();
  // Watching the video must not cost playing time; the one second is leeway for the taps.
  EXPECT_GE(SecondsLeft(), secondsBefore - 1);
  Tap("HintItemButton");
  EXPECT_TRUE(Shows("2/15"));
  EXPECT_EQ(Stock(), 0);
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(Hints, ImpatientTapsPayOnceAndLeavingUnderTheSpotlightFreesTheGestures) {
  PlayLevel(2, 5);
  // The position is taken once and tapped as a bare point, so the taps keep landing there while
  // the spotlight is on its way. From a stock of 5, a second payment would leave 3.
  const Vec2 button = WaitForTarget("buttonHint").rect.Center();
  while (!CanTap("HintItemButton") && Stock() > 0) Tap(button);
  Tap(button);
  EXPECT_EQ(Stock(), 4);

  EXPECT_FALSE(RectScaler::ZoomEnabled());
  Back();
  Tap("buttonHome");
  WaitForTarget("ButtonPlay");
  // The item was never tapped, so leaving the level has to give zooming and dragging back.
  EXPECT_TRUE(RectScaler::ZoomEnabled());
  EXPECT_TRUE(TouchInputController::DragEnabled());
}

TEST_F(Hints, TheSpotlightShowsEveryItemWholeAndADragUnderItIsNoMiss) {
  PlayLevel(2, 15);
  const Box view = World::Current().Find<RectScaler>()->Rect().WorldBox();
  for (int hint = 0; hint < 15; ++hint) {
    Tap("buttonHint");
    WaitUntil("the spotlight", [] { return !RectScaler::ZoomEnabled(); });
    const Box item = World::Current().Find<HintItemButton>()->Rect().WorldBox();
    // An item wholly in view equals its own intersection with the view. One that is 100 wide with
    // 90 in view gives a difference of 10 and fails.
    EXPECT_LT(Length(item.Intersection(view).Size() - item.Size()), 1) << "hint " << hint;
    Drag(ScreenMiddle(), ScreenMiddle() + Vec2(200, 0));
    Tap("HintItemButton");
  }
  EXPECT_EQ(std::ranges::count(ReportedEvents(), "Game_Item_Missclick"), 0);
}

TEST_F(Hints, TheThirdMissOffersOneAtMostEveryThreeMinutes) {
  // The waits below add up to 180 seconds, so the level gets enough time to outlast them.
  SetRemoteValues(R"({"level_time": 600})");
  PlayLevel(2, 2);
  // A stored time that can't be read must not hold back the first offer.
  Preferences::SetString("MissClickPopupLastTimer", "not a number");
  const auto isOfferedAfter = [this](int misses) {
    for (int miss = 0; miss < misses; ++miss) Miss();
    return Shows("Need a hand?");
  };
  EXPECT_FALSE(isOfferedAfter(2));
  ASSERT_TRUE(isOfferedAfter(1));
  EXPECT_FALSE(CountdownRuns());
  Tap("buttonUseHint");
  Tap("HintItemButton");
  EXPECT_EQ(Stock(), 1);

  Wait(170);
  // Three misses are enough for an offer, but only 170 seconds have passed since the last one.
  EXPECT_FALSE(isOfferedAfter(3));
  Wait(10);
  // Misses made during the pause still count, so a single one is enough now that three minutes are
  // over.
  EXPECT_TRUE(isOfferedAfter(1));
}

TEST_F(Hints, ThePremiumOfferComesAndGoesAndPaysTwoForAVideo) {
  PlayLevel(2);
  // Looks at about 6.5, 13, 19.5, 26 and 32.5 seconds: the offer is up at the second and third,
  // gone at the fourth and back at the fifth.
  for (const bool isUp : {false, true, true, false, true}) {
    Wait(6.5);
    EXPECT_EQ(CanTap("premiumHint"), isUp) << "with " << SecondsLeft() << " seconds left";
  }
  Tap("premiumHint");
  WatchVideo();
  EXPECT_EQ(Stock(), 2);
  EXPECT_FALSE(CanTap("premiumHint"));
}

TEST_F(Hints, ThePremiumOfferCoversNoPartOfTheList) {
  PlayLevel(2);
  WaitUntil(
      "the offer", [this] { return CanTap("premiumHint"); }, 30);
  // Looks at sixty frames in a row, so that an overlap in passing fails as well.
  for (int frame = 0; frame < 60; ++frame) {
    const Box offer = World::Current().Find<PremiumHint>()->Rect().WorldBox();
    const Box list = World::Current().SceneRoot().Find("listView")->Rect().WorldBox();
    ASSERT_TRUE(offer.Intersection(list).IsEmpty()) << "frame " << frame;
    Game().RunFrames(1);
  }
}

TEST_F(Hints, WithoutAVideoNothingIsOfferedOrGivenUntilOneLoads) {
  // Set before boot, so that no video can have loaded by the time play begins.
  options.beforeBoot = [] { StandIn<HouseMediation, MediationSdk>().failsLoads = true; };
  PlayLevel(2);
  for (int miss = 0; miss < 3; ++miss) Miss();
  Tap("buttonHint");
  Tap("dialogOk");
  // The phone's alert took the focus, and play goes on from the pause popup.
  Tap("buttonContinue");
  Wait(12);
  EXPECT_FALSE(CanTap("HintItemButton"));
  EXPECT_FALSE(CanTap("premiumHint"));

  StandIn<HouseMediation, MediationSdk>().failsLoads = false;
  WaitUntil(
      "the offer", [this] { return CanTap("premiumHint"); }, 90);
}

}  // namespace

}  // namespace lookwell
