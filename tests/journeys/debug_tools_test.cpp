/*
 * Drives the tools of a development build inside a running game. Console actions are looked up by
 * name and run directly, while the test panel is worked by taps and typed keys as a player would.
 * Results are read back from the saved data, the preferences, the screen and the crash report
 * file. The fixture sets the development flag in its constructor, so a test that wants a release
 * build has to clear it before its first start.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "data/daily/config.h"
#include "data/save/data_controller.h"
#include "localization/texts.h"
#include "platform/debug/debug_console.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/daily_journey.h"

namespace lookwell {
namespace {

using testing::HasSubstr;

class DebugTools : public DailyJourney {
 protected:
  DebugTools() { options.isDevelopmentBuild = true; }

  // An unknown name ends only this helper, because a fatal assertion returns from the function it
  // stands in. The calling test goes on as if the action had done nothing.
  static void RunAction(std::string_view name) {
    const auto actions = DebugConsole::Actions();
    const auto action = std::ranges::find(actions, name, &ConsoleAction::name);
    ASSERT_NE(action, actions.end()) << name;
    action->run();
  }
  void Type(std::string_view field, std::string_view text) {
    // Typing adds to what the field holds, so it is emptied first. The longest entry typed here
    // has eleven digits, and twelve deletions cover it; a longer one needs a higher number.
    constexpr int kLongestEntry = 12;
    Tap(field);
    for (int i = 0; i < kLongestEntry; ++i) {
      Input::KeyDown(Key::Backspace);
      Input::KeyUp(Key::Backspace);
      Game().RunFrames(2);
    }
    Input::Type(text);
    Game().RunFrames(1);
  }
  // Closes the dialog before it returns, so that the next tap finds the panel in front again.
  void TapAndRead(std::string_view button, std::string_view message) {
    Tap(button);
    WaitForText(message);
    Tap("dialogOk");
  }
};

TEST_F(DebugTools, AReleaseBuildRegistersNothingAndHasNoSkipButton) {
  options.isDevelopmentBuild = false;
  PlayLevel(2);
  EXPECT_TRUE(DebugConsole::Actions().empty());
  EXPECT_TRUE(DebugConsole::Variables().empty());
  EXPECT_FALSE(CanTap("debugLevelPanelBtn"));
}

TEST_F(DebugTools, ThePanelRefusesBadInputAndStoresGoodInput) {
  StartAtLevel(2);
  EXPECT_FALSE(CanTap("setDateBtn"));
  RunAction("Test panel");
  // Empty, no number, a number with a letter behind it, below the first level, and too large for a
  // 32-bit integer.
  for (const char* level : {"", "ten", "12x", "0", "99999999999"}) {
    Type("inputField", level);
    TapAndRead("setLevelBtn", Texts::Test_badLevel());
  }
  Type("month", "2");
  // With month 2 typed above, 30 is refused although it would be a day in most other months.
  for (const char* day : {"", "1.5", "30"}) {
    Type("day", day);
    TapAndRead("setDateBtn", Texts::Test_badDate());
  }
  // The refused entries must have left no trace: the level is still the one the game started with,
  // and no month is stored.
  EXPECT_EQ(DataController::Data().LevelNumber(), 2);
  EXPECT_FALSE(Preferences::HasKey("SetDateOnClickM"));

  Type("day", "14");
  // A leading space is accepted: this entry becomes level 31 after the restart.
  Type("inputField", " 31");
  for (const char* button : {"setDateBtn", "setLevelBtn", "isTestContentModeBtn"}) {
    TapAndRead(button, "Please restart your device");
  }
  EXPECT_TRUE(Shows("Test content mode: True"));
  Restart();
  WaitForText("Level 31");
  // Only month 2 and day 14 were typed, and no year.
  EXPECT_EQ(Config::CurrentDate(), DateTime(2026, 2, 14));
}

TEST_F(DebugTools, TheBackKeyClosesThePanelAndNothingBeneathIt) {
  StartAtLevel(2);
  RunAction("Test panel");
  WaitForTarget("setDateBtn");
  Back();
  Wait(0.5);
  EXPECT_TRUE(CanTap("ButtonPlay"));
  // The first press took away only the panel. This one reaches the menu, which answers with its
  // own question.
  Back();
  WaitForTarget("buttonYes");
}

TEST_F(DebugTools, CompletingTheDailyLevelsFinishesTheMonthOnShow) {
  StartInCalendar();
  RunAction("Complete All daily levels");
  EXPECT_TRUE(Progress().GetDailyLevel(DateTime(2026, 3, 1)).Completed());
  EXPECT_FALSE(Progress().GetDailyLevel(DateTime(2026, 2, 1)).Completed());
}

TEST_F(DebugTools, AForcedCrashIsReportedBeforeItEndsTheProcess) {
  // A death test runs its statement in a child process, so the game is started in here too. Only
  // the report file on disk carries anything back to the parent.
  const auto crash = [this] {
    StartAtLevel(2);
    RunAction("ForceCrash");
  };
  EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
  EXPECT_THAT(Files::Read(dataFolder / "sdk/crash_reports.jsonl"), HasSubstr("test crash"));
}

TEST_F(DebugTools, TheConsoleActionsReachTheirServices) {
  StartAtLevel(2);
  RunAction("Add 1000 hint");
  EXPECT_EQ(DataController::Data().BonusHintCount(), 1000);
  RunAction("CrashlyticsTester");
  EXPECT_THAT(Files::Read(dataFolder / "sdk/crash_reports.jsonl"),
              HasSubstr("test exception please ignore"));

  // Counts the texts on screen, as a banner adds some of its own. The count without a banner is
  // the measure for the steps below: creating one must not yet show it.
  const auto textsAfter = [&](std::string_view action) {
    RunAction(action);
    Wait(1);
    return Look().texts.size();
  };
  const auto bare = textsAfter("Destroy Banner");
  EXPECT_EQ(textsAfter("Create banner"), bare);
  EXPECT_GT(textsAfter("Show Banner"), bare);
  EXPECT_EQ(textsAfter("Hide banner"), bare);

  RunAction("Load interstitial");
  Wait(1);
  RunAction("ShowAd");
  WaitForText("Interstitial: ready");
}

}  // namespace
}  // namespace lookwell
