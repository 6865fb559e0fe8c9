/*
 * Plays daily challenges from the menu and the calendar: stages won, lost and replayed, months
 * completed, midnight crossed, and content that is late, damaged or absent. The tests seed
 * progress at the start, act through taps, and read the result from the calendar's stars and ring,
 * the texts and the save. Changes to the store's files or the network go into options.beforeBoot,
 * so they have to be made before the game starts.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "daily/calendar/day_view.h"
#include "daily/daily_challenge_controller_view.h"
#include "engine/objects/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/files.h"
#include "platform/network_reachability.h"
#include "studio/bucket.h"
#include "support/daily_journey.h"
#include "support/level_bundle.h"
#include "support/reported_events.h"
#include "support/save_samples.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

using services::Fault;
using testing::Contains;
using testing::ElementsAre;

class DailyChallengeJourney : public DailyJourney {
 protected:
  // Takes the mark as a pointer to a member, so one search serves both the star and the selection
  // ring.
  static std::vector<int> DaysWith(Handle<Image> DayView::*mark) {
    std::vector<int> days;
    for (const DayView* cell : World::Current().FindAll<DayView>()) {
      const Image& image = *(cell->*mark);
      // A mark may be active while it is scaled down, so one at half its size or less does not
      // count as shown.
      if (image.IsActive() && image.Rect().Scale().x > 0.5f)
        days.push_back(std::stoi(cell->_text->GetText()));
    }
    return days;
  }

  static std::vector<int> StarredDays() { return DaysWith(&DayView::_imageStar); }

  // The largest that the day's star grows over two seconds, from when the calendar can be used.
  float StarGrowth(int day) {
    WaitForTarget("_buttonPlay");
    float largest = 0;
    // 120 frames make two seconds at 60 a second. The cells are looked up again in each frame, and
    // the result is 0 if the day shows no star.
    for (int frame = 0; frame < 120; ++frame) {
      for (const DayView* cell : World::Current().FindAll<DayView>()) {
        const Image& star = *cell->_imageStar;
        if (star.IsActive() && cell->_text->GetText() == std::to_string(day))
          largest = std::max(largest, star.Rect().Scale().x);
      }
      Game().RunFrames(1);
    }
    return largest;
  }

  std::vector<int> RingedDays() {
    // The ring is animated from one day to the next, and before the animation ends both days or
    // neither could pass the size check.
    Wait(DayView::ScaleDuration + 0.1);
    return DaysWith(&DayView::_imageSelection);
  }

  static void SetStoreFault(Fault fault) {
    Platform::Get<services::LocalServices>().SetFault(services::Service::ObjectStore, fault);
  }

  // From the next start on, the store has this month's file as `edit` leaves it.
  void EditMonthFile(std::string month, std::function<void(nlohmann::json& challenges)> edit) {
    // Captures by value, because the store calls this long after EditMonthFile has returned. Keys
    // other than the month's file are passed on as they are.
    const auto objects = [=](std::string_view key) {
      auto object = studio::MakeObject(key);
      if (!key.ends_with("daily/" + month + ".json")) return object;
      auto file = nlohmann::json::parse(*object);
      edit(file["challenges"]);
      return std::optional(file.dump());
    };
    // This takes the place of an earlier hook, so a second call, or a test that sets beforeBoot
    // itself, drops the edit.
    options.beforeBoot = [objects] {
      const auto now = [] {
        return std::chrono::system_clock::from_time_t(Clock::UtcNow().ToUnixSeconds());
      };
      const auto store = std::make_shared<services::LocalServices>(
          services::LocalServices::Options{.objects = objects, .now = now});
      Platform::Provide(store);
      // The settings have to point to the new services as well, or the game would not ask the
      // store that has the edited file.
      Platform::Get<AppSettings>().objectStore = store->Complete().objectStore;
    };
  }

  // The stage is ready for the first tap.
  void WaitForStage(std::string_view date, int stage) {
    WaitForText(fmt::format("Stage {}/3", stage));
    WaitForPlay();
    EXPECT_TRUE(Shows(date));
  }

  // Finds all 15 items and leaves the result screen by its next button. What follows, another
  // stage or the calendar, is for the caller to check.
  void WinStage(std::string_view date, int stage) {
    WaitForStage(date, stage);
    FindItems(15);
    WaitPastAds("nextButton");
    Tap("nextButton");
  }

  void ExpectErrorPopupWithin(double seconds) {
    WaitUntil(
        "the error popup", [&] { return CanTap("TryAgain"); }, seconds);
  }
};

TEST_F(DailyChallengeJourney, TheFirstVisitLeadsThroughTheWelcomeAndThreeStagesToAStar) {
  StartAtLevel(2);
  Tap("DailyLevelBtn");
  WaitForText("A new picture awaits you");
  Tap("_buttonContinue");
  WaitForText("Missed a day?");
  EXPECT_FALSE(Shows("OK"));
  Tap("_buttonContinue");
  WaitForText("Finish every day");
  EXPECT_TRUE(Shows("OK"));
  Tap("_buttonContinue");

  WaitForStage("3/14", 1);
  EXPECT_TRUE(Shows("0/15"));
  // A stage of 15 items starts with 90 seconds.
  WaitForText("1:29");
  const auto bundles = dataFolder / "DailyBundles";
  std::vector<std::filesystem::path> stages;
  for (int stage = 1; stage <= 3; ++stage) {
    WinStage("3/14", stage);
    stages.push_back(bundles / DataController::Instance()->DailyLevelUrl);
    EXPECT_TRUE(Files::Exists(stages.back())) << stages.back();
  }

  WaitForTarget("_buttonPlay");
  EXPECT_THAT(StarredDays(), ElementsAre(14));
  // With the 14th finished, the ring goes to the latest day that is still open.
  EXPECT_THAT(RingedDays(), ElementsAre(13));
  EXPECT_TRUE(Shows("1/31"));
  EXPECT_EQ(DataController::Data().LevelNumber(), 2);
  // The event is sent for each stage won, not once for the day.
  EXPECT_EQ(std::ranges::count(ReportedEvents(), "DailyChallengeCompleted"), 3);

  // From the info button the pages only close.
  Tap("_buttonInfo");
  WaitForText("A new picture awaits you");
  Back();
  Tap("_buttonHome");
  WaitForScene("Main");
  WaitForTarget("DailyLevelBtn");
  // The day's bundles never outlive a return to the menu, nor do the folders they lie in.
  for (const auto& stage : stages) EXPECT_FALSE(std::filesystem::exists(stage)) << stage;
  EXPECT_TRUE(std::filesystem::is_empty(bundles));

  Restart();
  Tap("DailyLevelBtn");
  WaitForTarget("_buttonPlay");
  EXPECT_THAT(StarredDays(), ElementsAre(14));
}

TEST_F(DailyChallengeJourney, AFinishedDayHasItsStarStampedInWhenTheCalendarNextShowsIt) {
  // Two of three stages are done, so a single win finishes the day.
  StartAsRegular([] { Progress().SetDailyLevelProgress(2026, 3, 14, 2); });
  Tap("DailyLevelBtn");
  WinStage("3/14", 3);
  EXPECT_GT(StarGrowth(14), 1.5f);

  Tap("_buttonHome");
  Tap("DailyLevelBtn");
  // At rest the star has scale 1, and the stamp takes it above 1.5 on the first showing.
  EXPECT_EQ(StarGrowth(14), 1) << "a star is stamped once";
}

TEST_F(DailyChallengeJourney, TheBackKeyClosesAPopupAndOnlyThenLeadsToTheMenu) {
  StartAsRegular([] { Progress().SetDailyLevelProgress(2026, 3, 14, 3); });
  for (const auto& [entry, info] :
       {std::pair{"DailyLevelBtn", "_buttonInfo"}, {"ButtonStorage", "infoButton"}}) {
    Tap(entry);
    Tap(info);
    WaitForTarget("_buttonContinue");
    Back();
    Wait(1);
    EXPECT_FALSE(CanTap("_buttonContinue")) << entry;
    EXPECT_TRUE(CanTap(info)) << entry;

    // The flag is set by hand to see that the way back to the menu clears it from both screens.
    DataController::Data().isStartBonusLevel = true;
    Back();
    WaitForScene("Main");
    EXPECT_FALSE(DataController::Data().isStartBonusLevel) << entry;
    WaitForTarget(entry);
  }
}

TEST_F(DailyChallengeJourney, APastDayOfAnEarlierMonthIsPlayedFromItsNextStage) {
  // Two stages are done, so play has to start with the third.
  StartInCalendar([] { Progress().SetDailyLevelProgress(2026, 2, 9, 2); });
  EXPECT_FALSE(CanTap("_buttonNextMonth"));
  TapDay(20);
  EXPECT_THAT(RingedDays(), ElementsAre(13)) << "a day to come cannot be chosen";

  Tap("_buttonPreviousMonth");
  EXPECT_TRUE(Shows("February 2026"));
  TapDay(9);
  EXPECT_THAT(RingedDays(), ElementsAre(9));
  Tap("_buttonPlay");
  WinStage("2/9", 3);

  WaitForText("February 2026");
  EXPECT_THAT(StarredDays(), ElementsAre(9));
  // Eleven steps back from February 2026 reach March 2025, the first month the calendar offers.
  for (int back = 0; back < 11; ++back) Tap("_buttonPreviousMonth");
  EXPECT_TRUE(Shows("March 2025"));
  EXPECT_FALSE(CanTap("_buttonPreviousMonth"));
}

TEST_F(DailyChallengeJourney, AStageWithoutABackgroundIsPlayed) {
  const auto chooseFebruaryNinth = [this] {
    StartInCalendar([] { Progress().SetDailyLevelProgress(2026, 2, 9, 2); });
    Tap("_buttonPreviousMonth");
    TapDay(9);
  };
  // The first run fetches the real bundle and gives its path. The second puts an edited copy in
  // the same place before play is tapped.
  chooseFebruaryNinth();
  Tap("_buttonPlay");
  WaitForStage("2/9", 3);
  const auto bundle = dataFolder / "DailyBundles" / DataController::Instance()->DailyLevelUrl;
  const std::string kept = Files::Read(bundle);
  Quit();

  // The menu clears the folder, so the bundle goes back in once the calendar shows.
  chooseFebruaryNinth();
  Files::Write(bundle, kept);
  EditBundle(bundle, [](nlohmann::json& asset) { asset.erase("background"); });
  Tap("_buttonPlay");
  WaitForStage("2/9", 3);
  FindItems(1);
  EXPECT_TRUE(Shows("1/15"));
}

TEST_F(DailyChallengeJourney, AThirtyItemStageHasMoreTimeAndIsWonByItsLastItem) {
  EditMonthFile("2026-3", [](nlohmann::json& days) {
    // Days are counted from zero, so index 13 is the 14th, and its first stage gets a bundle of 30
    // items.
    days[13]["levels"][0]["challenge_level_1_30"] = "2026-3/14_30";
  });
  StartAsRegular();
  Tap("DailyLevelBtn");
  WaitForStage("3/14", 1);
  EXPECT_TRUE(Shows("0/30"));
  // Thirty items come with 210 seconds.
  WaitForText("3:29");

  FindItems(29);
  // After 29 finds the stage is still running, so it does not end at the usual 15.
  EXPECT_TRUE(CountdownRuns());
  FindItems(1);
  WaitPastAds("homeButton");
  EXPECT_TRUE(Shows("30/30"));
  Tap("homeButton");
  WaitForScene("Main");
  EXPECT_EQ(DataController::Data().FoundedHiddenItems(), 30);
  EXPECT_EQ(Progress().GetDailyLevel(2026, 3, 14).CompletedStages, 1);
}

TEST_F(DailyChallengeJourney, ALostStageGoesOnForAVideo) {
  StartAsRegular();
  Tap("DailyLevelBtn");
  WaitForStage("3/14", 1);
  // One second more than the stage's 90.
  Wait(91);
  EXPECT_TRUE(Shows("Found 0 of 15"));
  EXPECT_TRUE(Shows("Day 0/31"));
  EXPECT_EQ(Progress().GetDailyLevel(2026, 3, 14).CompletedStages, 0);

  Tap("getSecondsButton");
  WatchVideo();
  // The video gives one more minute.
  WaitForText("0:59");
  WinStage("3/14", 1);
  WaitForStage("3/14", 2);
}

TEST_F(DailyChallengeJourney, AWonStageEndsOnceAndItsReplayIsTheSameStage) {
  StartAsRegular([] { DataController::Data().SetBonusHintCount(1); });
  Tap("DailyLevelBtn");
  WaitForStage("3/14", 1);
  Back();
  EXPECT_FALSE(CountdownRuns());
  Tap("buttonContinue");
  Tap("buttonHint");
  Tap("HintItemButton");
  WaitForText("1/15");
  // The hint's find and these 14 make 15.
  FindItems(14);
  WaitPastAds("replayButton");
  // This is longer than the stage's 90 seconds, so a timer that kept running after the win would
  // end the stage a second time.
  Wait(95);
  EXPECT_EQ(std::ranges::count(ReportedEvents(), "DailyChallengeCompleted"), 1);

  Tap("replayButton");
  WaitForPlay();
  // The replay stays on stage 1, although the win has opened stage 2.
  EXPECT_TRUE(Shows("Stage 1/3"));
  EXPECT_TRUE(Shows("0/15"));
}

TEST_F(DailyChallengeJourney, TheLastOpenDayCompletesItsMonthThoughTheCalendarWasNeverShown) {
  options.now = DateTime(2026, 2, 28, 10, 0, 0);
  StartAsRegular([] {
    FinishMonth(2026, 2);
    // Comes after FinishMonth, which marks the 28th as done as well. This leaves its last stage
    // open again.
    Progress().SetDailyLevelProgress(2026, 2, 28, 2);
  });
  std::vector<BonusLevelData> started;
  // The subscriber stands in as a witness that the popup's play button asks for the bonus level of
  // the right month.
  DailyChallengeControllerView::BonusLevelSelected().Subscribe(
      Lifetime::Process(), [&](BonusLevelData month) { started.push_back(month); });

  Tap("DailyLevelBtn");
  WinStage("2/28", 3);
  WaitForText("Month complete!");
  Tap("playBtn");
  WaitUntil("the bonus level", [&] { return !started.empty(); });
  EXPECT_THAT(started, ElementsAre(BonusLevelData{2026, 2, true, 0}));
  EXPECT_EQ(DataController::Instance()->GameMode, DataController::GameModeType::Bonus);
}

TEST_F(DailyChallengeJourney, ReplayingAFinishedDayDoesNotCompleteAMonthWithOneDayOpen) {
  StartInCalendar([] { FinishMonth(2026, 2, {17}); });
  Tap("_buttonPreviousMonth");
  TapDay(3);
  Tap("_buttonPlay");
  // A finished day is replayed at its third stage.
  WinStage("2/3", 3);
  WaitForText("27/28");
  EXPECT_EQ(Look().scene, kCalendar);
  // The ring moves to the 17th, the one day still open, and no month popup takes the place of the
  // calendar.
  EXPECT_THAT(RingedDays(), ElementsAre(17));
}

TEST_F(DailyChallengeJourney, AfterMidnightTheNewDayStarts) {
  for (const auto& [day, date] : {std::pair(14, "3/15"), std::pair(31, "4/1")}) {
    options.now = DateTime(2026, 3, day, 23, 59, 50);
    StartInCalendar();
    Tap("_buttonHome");
    // Starting at 23:59:50, ten seconds in the menu cross midnight. From the 31st this also
    // crosses into April.
    Wait(10);
    Tap("DailyLevelBtn");
    WaitForStage(date, 1);
    Quit();
  }
}

TEST_F(DailyChallengeJourney, ADayWonAfterItsMonthHasEndedStillLeadsToTheCalendar) {
  options.now = DateTime(2026, 3, 31, 23, 59, 50);
  StartAsRegular([] { Progress().SetDailyLevelProgress(2026, 3, 31, 2); });
  Tap("DailyLevelBtn");
  WaitForStage("3/31", 3);
  Wait(10);
  // The stage began in March and is won in April. The star still belongs to the 31st, and the
  // calendar opens on March.
  WinStage("3/31", 3);
  WaitForText("March 2026");
  EXPECT_THAT(StarredDays(), ElementsAre(31));

  Tap("_buttonNextMonth");
  Tap("_buttonPlay");
  WaitForStage("4/1", 1);
}

TEST_F(DailyChallengeJourney, ALegacySaveShowsItsDays) {
  // The old save has to be in its place before the game starts and reads it.
  Files::Write(dataFolder / "DailyChallenge/Save.dat", SaveSample("current/Save.dat"));
  options.now = DateTime(2023, 2, 2, 10, 0, 0);
  StartAtLevel(2);
  // The first entry of a day always starts a stage.
  Tap("DailyLevelBtn");
  WinStage("2/2", 3);

  WaitForText("February 2023");
  EXPECT_THAT(StarredDays(), ElementsAre(2));
  Tap("_buttonPreviousMonth");
  // These January stars come from the sample alone, as the test plays no day of that month.
  EXPECT_THAT(StarredDays(), ElementsAre(29, 31));
}

// The wait for a month's content belongs to the calendar: leaving it ends the wait, and neither
// the curtain, nor the error popup, nor the level of a month that arrives later reaches the menu.
TEST_F(DailyChallengeJourney, TheBackKeyDuringPlaysWaitForItsMonthLeavesAClearMenu) {
  // A month comes once a run has fetched it, so each run waits for another.
  for (const auto& [monthsBack, arrival] : {std::pair{1, 1.0}, {2, 30.0}}) {
    StartInCalendar();
    // The store goes down after the calendar has opened, so the current month is there and the
    // earlier one is not.
    SetStoreFault(Fault::Down);
    for (int month = 0; month < monthsBack; ++month) Tap("_buttonPreviousMonth");
    Tap("_buttonPlay");
    Wait(0.5);
    // Without the curtain up at this point, the checks below would prove nothing.
    ASSERT_TRUE(TransitionScreen::IsVisible());
    Back();
    WaitForScene("Main");
    Wait(0.5);
    EXPECT_FALSE(TransitionScreen::IsVisible()) << "before the month, " << arrival;
    // After one second the month arrives while a wait could still be running. After 30 the time
    // for the error popup is long past.
    Wait(arrival);
    SetStoreFault(Fault::None);
    Wait(15);
    EXPECT_EQ(Look().scene, "Main") << arrival;
    EXPECT_FALSE(TransitionScreen::IsVisible()) << arrival;
    EXPECT_FALSE(CanTap("TryAgain")) << arrival;
    EXPECT_TRUE(CanTap("DailyLevelBtn")) << arrival;
    Quit();
  }
}

TEST_F(DailyChallengeJourney, WithTheStoreDownTheEntryGivesUpAndWorksOnceItIsBack) {
  options.beforeBoot = [] { SetStoreFault(Fault::Down); };
  StartAsRegular();
  Tap("DailyLevelBtn");
  // The popup is due between 9 and 11 seconds after the tap, so a slow answer still has time to
  // arrive.
  Wait(9);
  EXPECT_FALSE(CanTap("TryAgain"));
  ExpectErrorPopupWithin(2);
  Tap("Home");

  SetStoreFault(Fault::None);
  // The time lets the game fetch the month by itself once the store answers again.
  Wait(20);
  Tap("DailyLevelBtn");
  WaitForStage("3/14", 1);
}

TEST_F(DailyChallengeJourney, WithoutANetworkTheEntryGivesUpAtOnce) {
  struct Offline : NetworkReachability {
    Route Current() const override { return Route::None; }
  };
  options.beforeBoot = [] {
    SetStoreFault(Fault::Down);
    Platform::Provide<NetworkReachability>(std::make_shared<Offline>());
  };
  StartAsRegular();
  Tap("DailyLevelBtn");
  // With no route there is nothing to wait for, so the popup comes at once and not after some ten
  // seconds as with the store down.
  ExpectErrorPopupWithin(0.5);
  Tap("TryAgain");
  WaitForTarget("DailyLevelBtn");
}

TEST_F(DailyChallengeJourney, AMonthThatDoesNotReadBlocksOnlyItsOwnDays) {
  // One day with a text in place of its list of stages makes the whole of February unreadable.
  EditMonthFile("2026-2", [](nlohmann::json& days) { days[4]["levels"] = "none"; });
  StartInCalendar();
  Tap("_buttonPreviousMonth");
  // After TryAgain the play button can be tapped once more, and after Home the menu is shown.
  for (const char* answer : {"TryAgain", "Home"}) {
    Tap("_buttonPlay");
    ExpectErrorPopupWithin(11);
    Tap(answer);
  }
  Tap("DailyLevelBtn");
  Tap("_buttonPlay");
  WaitForStage("3/13", 1);
}

TEST_F(DailyChallengeJourney, WaitingForAMonthThatWasNeverShownFetchesIt) {
  StartInCalendar();
  // If January were already known, the wait could end without fetching anything, and the test
  // would show nothing.
  ASSERT_FALSE(DailyChallengeManager::LevelManager().FindMonth(2026, 1));
  bool hasArrived = false;
  DailyChallengeManager::AwaitLoadingMonthConfig(Lifetime::Process(),
                                                 [&] {
                                                   hasArrived = true;
                                                   TransitionScreen::DoHide();
                                                 },
                                                 {2026, 1});
  WaitUntil(
      "January's content", [&] { return hasArrived; }, 5);
  EXPECT_TRUE(DailyChallengeManager::IsMonthLoaded({2026, 1}));
  EXPECT_FALSE(CanTap("TryAgain"));
}

TEST_F(DailyChallengeJourney, ADayThatItsMonthLacksLeadsToTheErrorPopupAndHome) {
  EditMonthFile("2026-3", [](nlohmann::json& days) {
    // By index from zero, the 3rd has no entry and the 4th no stages, the key of the 5th climbs
    // out of the bundle folder to the game's save, and the file ends before the 6th.
    days[2] = nullptr;
    days[3]["levels"] = nlohmann::json::array();
    days[4]["levels"][0]["challenge_level_1"] = "../../../GameSave.json";
    days.erase(days.begin() + 5, days.end());
  });
  StartInCalendar();
  for (const int day : {3, 4, 5, 6}) {
    TapDay(day);
    Tap("_buttonPlay");
    ExpectErrorPopupWithin(21);
    Tap("Home");
    Tap("DailyLevelBtn");
    WaitForTarget("_buttonPlay");
  }
  // The path named by the 5th is neither replaced nor cleared away with the bundles, although each
  // trip through the menu empties their folder.
  EXPECT_TRUE(Files::Exists(dataFolder / "GameSave.json"));
}

TEST_F(DailyChallengeJourney, ThePromotionAndTheLastLevelPopupLeadHere) {
  PlayLevel(4);
  FindItems(15);
  WaitPastAds("continueBtn");
  Tap("continueBtn");
  WaitForScene(kCalendar);
  Quit();

  // A level number beyond the last level brings up the popup that has a button to the daily
  // challenge.
  StartAtLevel(100'000);
  Tap("ButtonPlay");
  Tap("buttonDailyChallenge");
  WaitForScene(kCalendar);
}

TEST_F(DailyChallengeJourney, DaysAreAFingerWideOnEveryScreenAndStandUnderTheirWeekday) {
  // May 2026 begins on a Friday and takes six weeks.
  options.now = DateTime(2026, 5, 31, 10, 0, 0);
  for (const Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1440, 1920)}) {
    options.screen = screen;
    StartInCalendar();
    const auto days = Look().Targets("DayView");
    ASSERT_EQ(days.size(), 31u);
    for (const auto& day : days) EXPECT_GE(std::min(day.rect.Size().x, day.rect.Size().y), 120);
    for (const auto& [text, rect] : Look().texts) {
      if (text != "Fri" && text != "Sun") continue;
      // The first day is a Friday and the 31st a Sunday, so these two cells show whether the
      // columns stand under their headings. Two pixels are allowed for rounding.
      EXPECT_NEAR(rect.Center().x, (text == "Fri" ? days.front() : days.back()).rect.Center().x, 2);
    }
    Quit();
  }
}

TEST_F(DailyChallengeJourney, TheResultScreenSavesItsStageAndLeadsOn) {
  StartAsRegular([] { FinishMonth(2026, 2, {27, 28}); });
  // The values are year, month, day and the stage just won. Saving stage 3 finishes the 28th, and
  // the ring goes to the 27th.
  DailyChallengeManager::OpenResultScreen({2026, 2, 28, 3});
  Tap("_buttonContinue");
  EXPECT_THAT(RingedDays(), ElementsAre(27));

  DailyChallengeManager::OpenResultScreen({2026, 2, 27, 3});
  Tap("_buttonContinue");
  WaitForText("Month complete!");
  Tap("_buttonHome");
  EXPECT_TRUE(Shows("28/28"));
  TapDay(5);
  // In a month with no open day, a tap on a finished day rings nothing.
  EXPECT_THAT(RingedDays(), ElementsAre());

  // Stages count from 1, so 0 is refused with an exception.
  EXPECT_THROW(DailyChallengeManager::OpenResultScreen({2026, 3, 2, 0}), std::out_of_range);
  DailyChallengeManager::OpenResultScreen({2026, 3, 2, 1});
  Tap("_buttonContinue");
  // Stage 1 is saved as done, so the continue button leads to the second stage of the same day.
  WaitForStage("3/2", 2);
  EXPECT_EQ(Progress().GetDailyLevel(2026, 3, 2).CompletedStages, 1);
}

}  // namespace
}  // namespace lookwell
