/*
 * Checks the means by which tests and the driver play the game: looking at the screen, tapping,
 * dragging, waiting and restarting. Most tests start the game and lay a sheet of their own over
 * it, so that only their widgets can be found. The last one uses the running game's texts to check
 * the fonts.
 */
#include <gmock/gmock.h>

#include <thread>

#include "desktop/drawing/font_library.h"
#include "engine/async/workers.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/time/clock.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "localization/localization_document.h"
#include "localization/texts.h"
#include "platform/preferences.h"
#include "support/journey.h"

namespace lookwell {
namespace {

using Driving = Journey;

// The offset is from the top left corner to the button's centre, with y pointing up: {300, -200}
// covers 200 to 400 across and 150 to 250 down the screen.
GameObject& AddButton(GameObject& parent, const std::string& name, Vec2 offset) {
  GameObject& button = parent.AddChild(name);
  button.Rect().Place(Anchor::kTopLeft, offset, {200, 100});
  button.Add<Image>();
  button.Add<PushButton>();
  button.Add<Text>().SetText(name);
  return button;
}

// An opaque sheet over everything that the game shows.
GameObject& AddSheet() {
  // The highest sorting order puts it over the game, and it stays when the game changes scenes
  // under it.
  GameObject& sheet = GameObject::Create("sheet");
  sheet.SetSortingOrder(std::numeric_limits<int>::max());
  sheet.KeepAcrossScenes();
  sheet.Add<Image>();
  return sheet;
}

TEST_F(Driving, LookListsOnlyWhatCanBeReadAndReached) {
  Start();
  GameObject& sheet = AddSheet();
  // Lies exactly under "open", which is added later and so drawn over it. Neither its text nor its
  // button may be listed.
  AddButton(sheet, "covered", {300, -200});
  int clicks = 0;
  AddButton(sheet, "open", {300, -200}).Get<PushButton>()->Clicked.Subscribe(sheet, [&] {
    ++clicks;
  });
  AddButton(sheet, "outside", {-300, -200});
  // Can be read but not pressed, so it counts among the texts and not among the targets.
  AddButton(sheet, "locked", {300, -400}).Get<PushButton>()->SetInteractable(false);
  auto& faded = AddButton(sheet, "faded", {300, -600}).Add<CanvasGroup>();
  faded.SetAlpha(0);
  faded.SetBlocksRaycasts(false);

  const ScreenContents contents = Look();
  ASSERT_EQ(contents.targets.size(), 1u);
  EXPECT_EQ(contents.targets[0].name, "open");
  EXPECT_EQ(contents.targets[0].className, "PushButton");
  EXPECT_EQ(contents.targets[0].rect, (Box{{200, 150}, {400, 250}}));
  ASSERT_EQ(contents.texts.size(), 2u);
  EXPECT_EQ(contents.texts[0].text, "open");
  // The text's box is that of its glyphs, so only its centre is compared, to within a pixel.
  EXPECT_LE(Length(contents.texts[0].rect.Center() - Vec2(300, 200)), 1);
  EXPECT_EQ(contents.texts[1].text, "locked");

  Tap("open");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Driving, ADragScrollsAListWithoutTappingIt) {
  Start();
  GameObject& sheet = AddSheet();
  GameObject& content = sheet.AddChild("content");
  content.Rect().SetPivot(Anchor::kTop).DockTop(4000);
  sheet.Add<ScrollView>().content = content;
  // A drag that also counted as a tap on the row would fail the test here.
  AddButton(content, "row", {300, -1000}).Get<PushButton>()->Clicked.Subscribe(sheet, [] {
    FAIL();
  });

  Drag(WaitForTarget("row").rect.Center(), {300, 400});
  // Gives the list time to come to rest before the row is measured.
  Wait(1);
  EXPECT_NEAR(WaitForTarget("row").rect.Center().y, 400, 40);
}

TEST_F(Driving, ARestartRepeatsTheRunAndKeepsTheDataFolder) {
  // Before the boot scene, which makes up ids only on a device's first run.
  std::vector<std::uint64_t> draws;
  // Runs at each boot, so the first draw belongs to Start and the second to Restart.
  options.beforeBoot = [&] { draws.push_back(Random::Bits()); };
  Start();
  Wait(2);
  EXPECT_NEAR(Clock::Now().SecondsSince(*options.now), 2, 1e-3);
  Preferences::SetInt("kept", 7);

  Restart();
  // Equal draws mean that the random numbers start from the same seed again.
  EXPECT_EQ(draws.at(1), draws.at(0));
  EXPECT_EQ(Clock::Now(), options.now);
  EXPECT_EQ(Preferences::GetInt("kept"), 7);
}

TEST_F(Driving, GameTimeWaitsForBackgroundWork) {
  Start();
  // Shared with the job, so the flag lives as long as either side needs it.
  const auto done = std::make_shared<std::atomic<bool>>(false);
  const auto job = Workers::Run([done] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    *done = true;
  });
  // The job sleeps for 50 ms of real time, so it can be done after one frame only if the frame
  // waited for it.
  Game().RunFrames(1);
  EXPECT_TRUE(*done);
}

TEST_F(Driving, TheFontsCoverEveryText) {
  Start();
  FontLibrary fonts("en_US");
  for (const auto& [key, texts] : Texts::Document().localizedDictionary) {
    for (const auto& [language, text] : texts) {
      for (std::size_t at = 0; at < text.size();) {
        // Also moves the position past the character, which is why the loop has no step of its
        // own. A line break needs no glyph.
        const char32_t character = NextCodePoint(text, at);
        EXPECT_TRUE(character == '\n' || fonts.Covers(character)) << key << ": " << text;
      }
    }
  }
}

}  // namespace
}  // namespace lookwell
