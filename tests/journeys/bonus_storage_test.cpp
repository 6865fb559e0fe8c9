/*
 * Drives the bonus storage, the list of month cards, through taps, swipes and the texts on screen.
 * Each test seeds progress while the game starts, opens the storage from the menu or the calendar,
 * and then checks which buttons the seeded progress gives a card. The last test swaps the bonus
 * flows for its own subscribers, so a tap on a card reports a choice and the screen stays open.
 */
#include <gmock/gmock.h>

#include "daily/storage/bonus_level_storage_screen.h"
#include "daily/storage/storage_active_month_view.h"
#include "daily/storage/storage_month_view.h"
#include "data/config/config_manager.h"
#include "engine/widgets/scroll_view.h"
#include "support/daily_journey.h"

namespace lookwell {
namespace {

using testing::ElementsAre;

class BonusStorageJourney : public DailyJourney {
 protected:
  void OpenStorage() {
    Tap("ButtonStorage");
    WaitForTarget("infoButton");
  }

  // Measures the scrolled content and not the viewport. It needs the storage screen to be in the
  // current world.
  static float ListHeight() {
    return World::Current().Find<BonusLevelStorageScreen>()->scrollView->content->Rect().Size().y;
  }
};

TEST_F(BonusStorageJourney, EveryMonthHasACardAndTheListFitsThem) {
  StartAsRegular([] {
    // The list names the days left open, so January lacks the 12th and its card says one day to
    // unlock.
    FinishMonth(2026, 1, {12});
    FinishMonth(2026, 2);
    Progress().UpdateBonusLevelProgress(2026, 2, 9);
    FinishMonth(2025, 12);
    Progress().UpdateBonusLevelProgress(2025, 12, 75);
  });
  OpenStorage();
  // Thirteen cards run from March 2025 to March 2026, both ends included.
  EXPECT_EQ(World::Current().FindAll<StorageMonthView>().size(), 13u);
  EXPECT_TRUE(Shows("Days to unlock: 1"));
  EXPECT_TRUE(Shows("Found 9 of 15"));
  // December's 75 finds are shown against the classic level's 15, so the count is capped at 15 of
  // 15.
  EXPECT_TRUE(Shows("Found 15 of 15")) << "won while it was a ZoomIt level";
  EXPECT_EQ(Look().Targets("buttonPlay").size(), 2u);

  const float height = ListHeight();
  // Opening the storage while it is already open must not add to the list, so its content height
  // has to stay exactly the same.
  DailyChallengeManager::OpenBonusStorage(/*withTutorial=*/false);
  Wait(0.1);
  EXPECT_EQ(ListHeight(), height);

  EXPECT_FALSE(Shows("Mar 2025"));
  for (int drag = 0; drag < 2; ++drag) Drag({540, 300}, {540, 1700});
  EXPECT_TRUE(Shows("Mar 2025"));

  Tap("infoButton");
  for (int page = 0; page < 3; ++page) Tap("_buttonContinue");
  EXPECT_FALSE(Progress().NeedShowBonusWelcomePopup());
  Tap("buttonHome");
  WaitForScene("Main");
}

TEST_F(BonusStorageJourney, TheListRunsDownToTheScreensEdge) {
  // The three screens have the shapes 9:16, 9:20 and 3:4, and each needs a fresh start because the
  // size is an option of the launch.
  for (const Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    options.screen = screen;
    StartAtLevel(2);
    OpenStorage();
    const Box list =
        World::Current().Find<BonusLevelStorageScreen>()->scrollView->Rect().WorldBox();
    EXPECT_EQ(list.min.y, World::Current().SceneRoot().Rect().WorldBox().min.y) << screen.x;
    Quit();
  }
}

TEST_F(BonusStorageJourney, TheBackKeyStartsNoStageAndKeepsTheWelcomeForTheFirstVisit) {
  StartAtLevel(2);
  OpenStorage();
  Back();
  // Two seconds give a wrongly started stage time to appear before the menu is checked.
  Wait(2);
  WaitForScene("Main");
  Tap("DailyLevelBtn");
  WaitForText("A new picture awaits you");
  Back();
  WaitForScene("Day");
}

TEST_F(BonusStorageJourney, TheFirstFinishedMonthIsGreetedOnceAndLeadsToTheStorage) {
  options.locale = "ko_KR";
  StartInCalendar([] {
    FinishMonth(2026, 2);
    Progress().SetNeedShowFirstBonusWelcomePopup(true);
  });
  EXPECT_FALSE(CanTap("_buttonIcon"));
  Tap("_buttonPreviousMonth");
  Tap("_buttonContinue");
  // In Korean the month follows the year without a space.
  WaitForText("2026이월");

  Tap("buttonHome");
  Tap("DailyLevelBtn");
  Tap("_buttonPreviousMonth");
  // The icon can be tapped without closing a greeting first, which shows that the second visit
  // brings none.
  Tap("_buttonIcon");
  WaitForTarget("buttonPlay");
}

TEST_F(BonusStorageJourney, AZoomItCardOffersWhatItsProgressAllows) {
  StartAsRegular([] {
    for (const int month : {1, 2}) FinishMonth(2026, month);
    FinishMonth(2025, 12);
    // January has all 75 finds and February 40, while December is finished but has no ZoomIt
    // progress.
    DataController::Data().SetSavedZoomItLevels(
        {{{Month{2026, 1}, std::vector(75, true)}, {Month{2026, 2}, std::vector(40, true)}}});
  });
  ConfigManager::FirebaseConfig().SetData({.NewBonusLvlLogic = true});
  OpenStorage();
  std::vector<std::string> buttons;
  for (const auto& target : Look().targets) buttons.push_back(target.name);
  // December offers play, January replay, and the half-done February both a replay and a continue
  // button.
  EXPECT_THAT(buttons, ElementsAre("buttonPlay", "buttonReplay", "buttonReplayLeft",
                                   "buttonContinue", "buttonHome", "infoButton"));
  EXPECT_TRUE(Shows("Found 40 of 75"));

  // With the bonus flows unhooked, the screen stays for the next choice.
  bool isReplay = false;
  std::vector<std::pair<int, bool>> choices;
  BonusLevelStorageScreen::BonusLevelChoosed().Clear();
  StorageActiveMonthView::ReplayChosen().Subscribe(Lifetime::Process(),
                                                   [&](bool replays) { isReplay = replays; });
  // The pair takes the replay flag as it stands at this moment, so the replay signal has to come
  // before the month's.
  BonusLevelStorageScreen::BonusLevelChoosed().Subscribe(
      Lifetime::Process(),
      [&](BonusLevelData month) { choices.emplace_back(month.Month, isReplay); });

  for (const char* button : {"buttonReplayLeft", "buttonContinue", "buttonReplay"}) Tap(button);
  // Three taps give two choices, because January's replay waits for the video.
  EXPECT_THAT(choices, ElementsAre(std::pair(2, true), std::pair(2, false)));
  WatchVideo();
  WaitUntil("the reward", [&] { return choices.size() == 3; });
  EXPECT_EQ(choices.back(), std::pair(1, true));
}

}  // namespace
}  // namespace lookwell
