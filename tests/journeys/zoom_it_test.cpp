/*
 * Plays the February 2026 picture of 75 items and follows its finds through three places: the
 * counter on screen, the saved flags and the best result in the progress. Tests seed the saved
 * flags with an action that Saved builds, and then start the game. The flags and the record can
 * differ, as in a replay or after the skip button, so they are checked separately.
 */
#include <gmock/gmock.h>

#include "bonus/zoom_it/zoom_it_level_manager.h"
#include "desktop/stand_ins/ads/house_mediation.h"
#include "engine/objects/world.h"
#include "platform/files.h"
#include "play/items/hidden_list_item_controller.h"
#include "support/bonus_journey.h"
#include "support/stand_in.h"

namespace lookwell {
namespace {

class ZoomIt : public BonusJourney {
 protected:
  ZoomIt() { SwitchToZoomIt(); }

  // The flags are captured by value because the action runs after this call has returned. It
  // replaces the saved levels with a single one.
  static Action Saved(std::vector<bool> flags) {
    return [flags] { DataController::Data().SetSavedZoomItLevels({{{Month{2026, 2}, flags}}}); };
  }

  // Reads the first saved level, so one must exist by the time of the call.
  static int SavedFinds() {
    return std::ranges::count(DataController::Data().SavedZoomItLevels()->at(0).foundedItems, true);
  }

  static std::vector<HiddenListItemController*> ListEntries() {
    return World::Current().FindAll<HiddenListItemController>();
  }
};

TEST_F(ZoomIt, APictureIsLeftHalfDoneResumedFinishedAndReplayed) {
  PlayFebruary();
  ASSERT_EQ(Look().scene, "ZoomIt");
  EXPECT_TRUE(Shows("0/75"));
  FindItems(37);
  EXPECT_THAT(Files::Read(dataFolder / "GameSave.json"), testing::HasSubstr("foundedItems"));

  Restart();
  Tap("ButtonStorage");
  WaitForText("Found 37 of 75");
  Tap("buttonContinue");
  WatchVideo();
  WaitForPlay();
  EXPECT_TRUE(Shows("37/75"));
  // The list shows only unfound items: 75 - 37 = 38.
  EXPECT_EQ(ListEntries().size(), 38u);
  FindItems(38);
  WaitForText("Found 75 of 75");
  EXPECT_EQ(Progress().GetBonusLevel(2026, 2).MaxFoundDifferences, 75);

  Tap("replayButton");
  WaitForPlay();
  EXPECT_TRUE(Shows("0/75"));
  // Starting a replay leaves the 75 saved finds in place; the first new find replaces them, which
  // brings the count to 1.
  EXPECT_EQ(SavedFinds(), 75);
  FindItems(1);
  EXPECT_EQ(SavedFinds(), 1);
  Tap("buttonPause");
  Tap("buttonHome");
  WaitForScene("Main");
  EXPECT_FALSE(ZoomItLevelManager::IsReplay());
}

TEST_F(ZoomIt, ItemsBeyondTheSavedFlagsAreUnfoundAndTheListScrollsToTheLast) {
  // Three flags for 75 items: the 72 without a flag count as unfound, so 2 are found and 73 stay
  // in the list.
  PlayFebruary(Saved({true, false, true}));
  EXPECT_TRUE(Shows("2/75"));
  ASSERT_EQ(ListEntries().size(), 73u);
  for (int drag = 0; drag < 15; ++drag) Drag({850, 1660}, {30, 1660});
  Wait(1);
  EXPECT_NEAR(Screen::ToScreen(ListEntries().back()->Rect().WorldPosition()).x, 790, 20);
}

TEST_F(ZoomIt, AFinishedPictureOpenedFromTheCalendarSaysSoAndKeepsItsFinds) {
  PlayFebruary(Saved(std::vector(75, true)));
  EXPECT_TRUE(Shows("You found all 75!"));
  Back();
  Tap("buttonHome");
  WaitForScene("Main");
  EXPECT_EQ(SavedFinds(), 75);
}

TEST_F(ZoomIt, OneVideoBuysTheReplayOfAFinishedPicture) {
  StartWithFebruaryFinished(Saved(std::vector(75, true)));
  Tap("_buttonPreviousMonth");
  Tap("_buttonIcon");
  Tap("buttonReplay");
  WatchVideo();
  WaitForText("0/75");
}

TEST_F(ZoomIt, MissesOfferAHintThatWaitsForThePlayersTap) {
  PlayFebruary([] { DataController::Data().SetBonusHintCount(1); });
  for (int miss = 0; miss < 3; ++miss) Miss();
  Tap("buttonUseHint");
  // Using the hint finds nothing by itself, even after a wait. The count rises only with the tap
  // on HintItemButton.
  Wait(3);
  EXPECT_TRUE(Shows("0/75"));
  Tap("HintItemButton");
  EXPECT_EQ(SavedFinds(), 1);

  // The single hint given at the start is spent, so the next one takes a video.
  Tap("buttonHint");
  WatchVideo();
  Tap("HintItemButton");
  EXPECT_TRUE(Shows("2/75"));
}

TEST_F(ZoomIt, AReplayThatNeverStartedLeavesTheProgressAlone) {
  // Runs the hook that was already set before adding to it; replacing it would lose the switch to
  // ZoomIt made in the constructor.
  options.beforeBoot = [earlier = options.beforeBoot] {
    earlier();
    StandIn<HouseMediation, MediationSdk>().failsLoads = true;
  };
  StartWithFebruaryFinished(Saved({true, true, false}));
  Tap("_buttonPreviousMonth");
  Tap("_buttonIcon");
  Tap("buttonReplayLeft");
  Tap("dialogOk");
  Tap("buttonHome");
  Tap("DailyLevelBtn");
  ChooseFebruary();
  WaitForPlay();
  EXPECT_TRUE(Shows("2/75"));
}

TEST_F(ZoomIt, TheSkipButtonOfADevelopmentBuildFinishesThePictureButSetsNoRecord) {
  options.isDevelopmentBuild = true;
  PlayFebruary();
  Tap("debugLevelPanelBtn");
  WaitForText("Found 75 of 75");
  EXPECT_EQ(SavedFinds(), 75);
  // The first test earns a record of 75 by finding the items; skipping fills the flags but must
  // leave the record at 0.
  EXPECT_EQ(Progress().GetBonusLevel(2026, 2).MaxFoundDifferences, 0);
}

TEST_F(ZoomIt, WithTheStoreDownHomeLeadsBackToTheMenu) {
  StartWithFebruaryFinished();
  Platform::Get<services::LocalServices>().SetFault(services::Service::ObjectStore,
                                                    services::Fault::Down);
  ChooseFebruary();
  Tap("Home");
  WaitForTarget("ButtonPlay");
}

TEST_F(ZoomIt, ASuccessfulFetchBringsBackTheClassicLevel) {
  // Drops the hook through which the constructor switched to ZoomIt, so the month opens as a
  // classic level.
  options.beforeBoot = {};
  PlayFebruary();
  EXPECT_EQ(Look().scene, "2");
}

}  // namespace
}  // namespace lookwell
