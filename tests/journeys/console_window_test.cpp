/*
 * Opens the debug console with F1, filters its entries and runs them by tapping lines at fixed
 * heights. The Gui object exists while the console or the analytics overlay needs it, and its
 * presence is what the tests check.
 */
#include "analytics/debug/analytics_overlay.h"
#include "engine/objects/world.h"
#include "platform/debug/console_variable.h"
#include "platform/debug/debug_console.h"
#include "support/journey.h"

namespace lookwell {
namespace {

class ConsoleWindowJourney : public Journey {
 protected:
  void Press(Key key) {
    Input::KeyDown(key);
    Input::KeyUp(key);
    Wait(0.1);
  }

  // Line 0 is the title, and line 1 the filter.
  void TapLine(int line) {
    constexpr float kFirstLinePixels = 100;
    constexpr float kLinePixels = 69;
    Tap(Vec2(110, kFirstLinePixels + kLinePixels * line));
    Wait(0.1);
  }

  static bool IsGuiRunning() { return World::Current().PersistentRoot().Find("Gui") != nullptr; }
};

TEST_F(ConsoleWindowJourney, FiltersAndRunsWhatIsRegistered) {
  options.isDevelopmentBuild = true;
  Start();
  int runs = 0;
  DebugConsole::RegisterAction("Zebra action", [&] { ++runs; });
  ConsoleVariable variable("Zebra switch", false, ConsoleVariable::Flags::NoArchive);
  Wait(2);
  EXPECT_FALSE(IsGuiRunning());

  Press(Key::F1);
  TapLine(1);
  // Two backspaces leave "zebra", which matches both names although they begin with a capital.
  Input::Type("zebraxx");
  Wait(0.1);
  Press(Key::Backspace);
  Press(Key::Backspace);
  Press(Key::Enter);
  TapLine(3);
  TapLine(5);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(variable.Value());

  AnalyticsCore::Debug::SetEnabled(true);
  // This closes the console, but the overlay keeps the Gui alive until it is switched off.
  Press(Key::F1);
  EXPECT_TRUE(IsGuiRunning());
  AnalyticsCore::Debug::SetEnabled(false);
  Wait(0.1);
  EXPECT_FALSE(IsGuiRunning());
}

TEST_F(ConsoleWindowJourney, AReleaseBuildHasNone) {
  Start();
  Wait(0.1);
  Press(Key::F1);
  EXPECT_FALSE(IsGuiRunning());
  EXPECT_TRUE(DebugConsole::Variables().empty());
}

}  // namespace

}  // namespace lookwell
