/*
 * Plays the main menu the way a player would, with taps, back presses, waits and restarts, then
 * checks what can be tapped or seen, which links were opened and what was logged. Device options
 * and files that start-up has to find are set before StartAtLevel, which begins the run. Steps
 * build on the state left by earlier ones, so a popup must be closed before the menu is used
 * again. Restart shows what the save keeps, and loading Main again shows what the menu works out
 * afresh.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "data/config/config_manager.h"
#include "data/daily/daily_challenge_data.h"
#include "data/save/data_controller.h"
#include "desktop/device/recording_link_opener.h"
#include "engine/objects/scenes.h"
#include "engine/objects/world.h"
#include "engine/widgets/image.h"
#include "localization/texts.h"
#include "platform/files.h"
#include "play/cross_promo/cross_promo_page.h"
#include "scenes/kit/theme.h"
#include "support/journey.h"
#include "support/reported_events.h"
#include "support/stand_in.h"

namespace lookwell {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

using Menu = Journey;

// The object has to exist, since the result of Find is used without a null check. A test that
// expects false therefore relies on Find returning inactive objects too.
bool IsShown(std::string_view name) { return World::Current().SceneRoot().Find(name)->IsActive(); }

TEST_F(Menu, TheBackKeyClosesWhatIsOpenAndThenOffersToQuit) {
  StartAtLevel(7);
  Tap("ButtonSettings");
  Tap("buttonRateUs");
  Back();
  Tap("ButtonSettings");
  WaitForTarget("contactUs");
  Back();
  WaitForTarget("ButtonPlay");

  // Nothing is open any more, so this press raises the question to quit. Neither the question nor
  // buttonNo may end the game; buttonYes does.
  Back();
  Tap("buttonNo");
  EXPECT_TRUE(CanTap("ButtonPlay"));
  Back();
  EXPECT_FALSE(Game().HasQuit());
  Tap("buttonYes");
  EXPECT_TRUE(Game().HasQuit());
}

TEST_F(Menu, MoreGamesLiesOverTheSettingsAndLosesItsDot) {
  StartAtLevel(7);
  EXPECT_TRUE(IsShown("redDot"));
  Tap("ButtonSettings");
  Tap("buttonMoreGames");
  Wait(1);
  EXPECT_TRUE(CanTap("buttonGet"));
  Back();
  WaitForTarget("contactUs");
  EXPECT_FALSE(IsShown("redDot"));
  EXPECT_THAT(ReportedEvents(), testing::Contains("cross_promo_pressed_red"));
}

TEST_F(Menu, TwoQuickBacksOverMoreGamesCloseItAndTheSettingsUnderIt) {
  StartAtLevel(7);
  // Each press takes a few frames of its own; these come on top, some while the page still fades.
  for (const double gap : {0.0, 0.05, 0.1, 0.2, 0.3, 0.6}) {
    // The passes share one run, so each must end on the bare menu for this tap to work in the
    // next.
    Tap("ButtonSettings");
    Tap("buttonMoreGames");
    Wait(1);
    Back();
    Wait(gap);
    Back();
    Wait(1);
    // The first press belongs to the page and the second to the settings. If the page took both,
    // contactUs would still be there; if one press closed both, the other would have raised the
    // question to quit.
    EXPECT_FALSE(CanTap("buttonGet")) << gap;
    EXPECT_FALSE(CanTap("contactUs")) << gap;
    EXPECT_FALSE(CanTap("buttonNo")) << gap;
    // And the key still leads on: to the question to quit, and away from it.
    Back();
    EXPECT_TRUE(CanTap("buttonNo")) << gap;
    Back();
    EXPECT_TRUE(CanTap("ButtonPlay")) << gap;
  }
}

TEST_F(Menu, MoreGamesDimsTheMenuAndPutsTheSettingsAsideUntilItCloses) {
  StartAtLevel(7);
  Tap("ButtonSettings");
  Tap("buttonMoreGames");
  Wait(1);
  const Image& dim = *World::Current().Find<CrossPromoPage>()->Object().Find("dim")->Get<Image>();
  EXPECT_EQ(dim.GetColor(), theme::kDim);
  // The settings are still open but hidden under the page. Back alone brings them back, with no
  // new tap on ButtonSettings.
  EXPECT_FALSE(Shows("Sound\non"));
  Back();
  WaitForText("Sound\non");
}

TEST_F(Menu, PlayStartsTheLastLevelAndThenHasOnlyCongratulations) {
  StartAtLevel(1000);
  Tap("ButtonPlay");
  WaitForText(Texts::Texts_youhavecompletedalllevels());
  Back();
  // The save moves from past the end to the last level there is, in the same run. Play must read
  // it at the tap, not when the menu was built.
  DataController::Data().SetLevelNumber(ConfigManager::NormalLevelsCount());
  Tap("ButtonPlay");
  WaitForScene("NormalLevel");
}

TEST_F(Menu, EachSwitchIsKeptOverARestart) {
  StartAtLevel(7);
  for (const auto& [button, label] : {std::pair{"soundsButton", "Sound"},
                                      {"musicButton", "Music"},
                                      {"vibroButton", "Vibration"}}) {
    Tap("ButtonSettings");
    // The label and its state are two lines of one text, such as "Sound\non". Seeing "on" first
    // proves that the "off" after the restart comes from the tap.
    WaitForText(label + std::string("\non"));
    Tap(button);
    Restart();
    Tap("ButtonSettings");
    WaitForText(label + std::string("\noff"));
    Tap("buttonClose");
  }
}

TEST_F(Menu, ASwitchThatIsOffTurnsItsButtonGrey) {
  StartAtLevel(7);
  Tap("ButtonSettings");
  for (const char* button : {"soundsButton", "musicButton", "vibroButton"}) {
    // Looks the image up anew at each call, so the colour is the one after the latest tap.
    const auto face = [button] {
      return World::Current().SceneRoot().Find(button)->Find("top")->Get<Image>()->GetColor();
    };
    EXPECT_EQ(face(), theme::kBlue.face) << button;
    Tap(button);
    const Color off = face();
    // Grey means that the channels lie close together, whatever the shade: 0.60, 0.62 and 0.65
    // spread by 0.05 and pass, while 0.2, 0.5 and 0.9 spread by 0.7 and fail.
    EXPECT_LT(std::max({off.r, off.g, off.b}) - std::min({off.r, off.g, off.b}), 0.1f) << button;
    Tap(button);
    EXPECT_EQ(face(), theme::kBlue.face) << button;
  }
}

TEST_F(Menu, TheSettingsOpenThePagesTheStoreAndASupportMail) {
  StartAtLevel(7);
  Tap("ButtonSettings");
  // The order matters, as buttons appear in answer to earlier ones. Rating is tried three times:
  // refused at buttonNotEnjoy, refused at buttonNotRate after buttonEnjoy, and at last accepted
  // with buttonRate.
  for (const char* button :
       {"buttonTerms", "buttonPrivacy", "buttonRateUs", "buttonNotEnjoy", "buttonRateUs",
        "buttonEnjoy", "buttonNotRate", "buttonRateUs", "buttonEnjoy", "buttonRate", "contactUs"}) {
    Tap(button);
  }
  // Eleven taps give exactly four links in this order, so the two refusals open nothing. The mail
  // ends with the level the test started at.
  EXPECT_THAT(
      Game().OpenedLinks(),
      ElementsAre(EndsWith("/terms"), EndsWith("/privacy"), EndsWith("/store"),
                  AllOf(StartsWith("mailto: placeholder-support@example.com?subject=&body=%0A%0A"),
                        EndsWith("Level%20passed%3A%207%0AGame%20center%3A%20False"))));
  EXPECT_FALSE(CanTap("saveProgress"));
}

TEST_F(Menu, ALinkThatNothingCanOpenSaysSoInAToast) {
  StartAtLevel(7);
  StandIn<RecordingLinkOpener, LinkOpener>().fails = true;
  const std::string toast = Texts::Text_linkUnavailable();
  // The toast must be absent before the tap, or one left from the previous button would pass for a
  // new one. The three seconds at the end let it go.
  const auto expectToastFrom = [&](const char* button) {
    EXPECT_FALSE(Shows(toast)) << button;
    Tap(button);
    EXPECT_TRUE(Shows(toast)) << button;
    Wait(3);
  };
  Tap("ButtonSettings");
  for (const char* button : {"buttonTerms", "buttonPrivacy", "contactUs"}) expectToastFrom(button);
  Tap("buttonMoreGames");
  Wait(1);
  expectToastFrom("buttonGet");
  EXPECT_THAT(Game().OpenedLinks(), testing::IsEmpty());
}

TEST_F(Menu, AnIPhoneSignsInOnceAndFromThenOnByItself) {
  options.device = DeviceKind::Ios;
  StartAtLevel(7);
  Tap("ButtonSettings");
  Tap("saveProgress");
  WaitUntil("the sign-in", [&] { return !CanTap("saveProgress"); });

  // Nobody taps saveProgress in this second run, so the "True" at the end of the mail shows that
  // the sign-in happened by itself.
  Restart();
  Tap("ButtonSettings");
  Tap("contactUs");
  EXPECT_FALSE(CanTap("saveProgress"));
  EXPECT_THAT(Game().OpenedLinks(), ElementsAre(EndsWith("center%3A%20True")));
}

TEST_F(Menu, ItEmptiesTheDailyBundlesAndNothingThroughALink) {
  namespace fs = std::filesystem;
  const auto bundles = dataFolder / "DailyBundles";
  Files::Write(bundles / "Android/daily/2026-3/14_1", "bundle");
  Files::Write(bundles / "loose", "bundle");
  Files::Write(dataFolder / "elsewhere/letter", "keep");
  Files::Write(dataFolder / "elsewhere/folder/letter", "keep");
  // The writes above come first because a link needs its parent folder to exist. Emptying has to
  // remove these links themselves, at the top and deeper down, without deleting what they point
  // to.
  fs::create_directory_symlink(dataFolder / "elsewhere", bundles / "link");
  fs::create_directory_symlink(dataFolder / "elsewhere", bundles / "Android/daily/link");
  fs::create_symlink(dataFolder / "elsewhere/letter", bundles / "file link");
  StartAtLevel(2);
  EXPECT_TRUE(fs::exists(bundles));
  EXPECT_TRUE(fs::is_empty(bundles));
  EXPECT_TRUE(Files::Exists(dataFolder / "elsewhere/letter"));
  EXPECT_TRUE(Files::Exists(dataFolder / "elsewhere/folder/letter"));
  Quit();

  // The player's own folder behind a link is left whole.
  fs::remove_all(bundles);
  fs::create_directory_symlink(dataFolder / "elsewhere", bundles);
  StartAtLevel(2);
  EXPECT_TRUE(fs::is_symlink(bundles));
  EXPECT_TRUE(Files::Exists(dataFolder / "elsewhere/letter"));
  EXPECT_TRUE(Files::Exists(dataFolder / "elsewhere/folder/letter"));
  EXPECT_EQ(LogCount(bundles.string() + " is a link"), 1);
}

TEST_F(Menu, ADailyBundlesFolderThatCannotBeReadIsLeftWithOneWarning) {
  namespace fs = std::filesystem;
  const auto bundles = dataFolder / "DailyBundles";
  // Start-up puts aside what stands in the folder's place; these come later, and even a player
  // with every right cannot list them.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a file", [&] { Files::Write(bundles, "bundle"); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(bundles.c_str(), 0600), 0); }},
  };
  StartAtLevel(2);
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(bundles);
    make();
    const auto type = fs::symlink_status(bundles).type();
    const std::string warning = "Cannot empty " + bundles.string() + ": Not a directory";
    // Both counts are taken before the load, so lines logged for the earlier case do not matter.
    const int earlierWarnings = LogCount(warning);
    const int earlierLines = LogCount(bundles.string());
    Scenes::Load("Main");
    Wait(0.1);
    EXPECT_EQ(fs::symlink_status(bundles).type(), type);
    // That warning, and no other line about the place.
    EXPECT_EQ(LogCount(warning), earlierWarnings + 1);
    // The warning contains the path, so it accounts for the one added line; a second message about
    // the folder would make it two.
    EXPECT_EQ(LogCount(bundles.string()), earlierLines + 1);
  }
}

TEST_F(Menu, TheDailyButtonIsMarkedWhileTodayIsOpenAndAnIdleMenuStandsStill) {
  StartAtLevel(2);
  EXPECT_TRUE(IsShown("CurrentDailyIndicator"));
  const auto revision = World::Current().Revision();
  Wait(5);
  EXPECT_EQ(World::Current().Revision(), revision);

  // The date must be the day the test's clock stands at, or the mark would rightly stay.
  DailyChallengeData::Current().SetDailyLevelProgress(2026, 3, 14, 3);
  Scenes::Load("Main");
  Wait(0.1);
  EXPECT_FALSE(IsShown("LoadsScreen"));
  EXPECT_FALSE(IsShown("CurrentDailyIndicator"));

  // The next day has no progress yet, so the mark returns.
  options.now = options.now->AddDays(1);
  Restart();
  WaitForTarget("DailyLevelBtn");
  EXPECT_TRUE(IsShown("CurrentDailyIndicator"));
}

}  // namespace
}  // namespace lookwell
