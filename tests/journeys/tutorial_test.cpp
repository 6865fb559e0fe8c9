/*
 * Plays the tutorial of the first level in a running game through gestures on named targets, and
 * judges it by the texts, counters, clock and events that result. A test that changes options does
 * so before StartAtLevel, then calls Enter, which returns once the tutorial is uncovered. The
 * steps run in order: tap an item, zoom, tap the item that the zoom brought into reach. Some tests
 * leave midway to check what carries over to the next visit or level.
 */
#include <gmock/gmock.h>

#include "engine/async/scheduler.h"
#include "engine/input/input.h"
#include "engine/objects/world.h"
#include "engine/widgets/text.h"
#include "play/gestures/rect_scaler.h"
#include "play/gestures/touch_input_controller.h"
#include "play/items/hidden_list_item_view.h"
#include "play/normal/first_level_tutorial.h"
#include "support/level_journey.h"
#include "support/reported_events.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

class Tutorial : public LevelJourney {
 protected:
  void Enter() {
    Tap("ButtonPlay");
    // InTutorial alone would let a test go on while the transition screen is still up.
    WaitUntil("the tutorial",
              [] { return FirstLevelTutorial::InTutorial() && !TransitionScreen::IsVisible(); });
  }

  void LeaveForTheMenu() {
    Back();
    Tap("buttonHome");
    WaitForTarget("ButtonPlay");
  }

  int ItemsInReach() { return static_cast<int>(Look().Targets("HiddenItemView").size()); }

  // The sizes that the instructions on show have shrunk to, as parts of their full size.
  static std::vector<float> InstructionSizes() {
    std::vector<float> sizes;
    for (const Text* text : World::Current().FindAll<Text>()) {
      // Only active texts directly under an object named "instruction" count. A full size of 40
      // laid out at 30 gives 0.75, and an unshrunk text gives 1.
      if (text->IsActive() && text->Object().Parent()->Name() == "instruction")
        sizes.push_back(text->Layout().fontSize / text->FontSize());
    }
    return sizes;
  }
};

TEST_F(Tutorial, TeachesTapZoomAndTapWithTheClockStopped) {
  // Tall enough for items to lie outside the view.
  options.screen = Vec2(1080, 2400);
  StartAtLevel(1);
  Enter();
  WaitForText("Find this object");
  EXPECT_EQ(ItemsInReach(), 1);
  // Neither a miss nor a pinch may end the first step: its item must still be there to tap.
  Miss();
  Pinch(ScreenMiddle(), 200, 600);
  Tap("HiddenItemView");

  WaitForText("Pinch or scroll");
  EXPECT_EQ(ItemsInReach(), 0);
  Pinch(ScreenMiddle(), 200, 500);

  WaitForText("There it is");
  EXPECT_EQ(ItemsInReach(), 1);
  EXPECT_FALSE(CanTap("buttonHint"));
  Tap("HiddenItemView");

  EXPECT_TRUE(Shows("2/15"));
  EXPECT_EQ(SecondsLeft(), 179);
  EXPECT_THAT(ReportedEvents(), testing::IsSupersetOf({"tutor_step_1_tapped", "tutor_zoomin",
                                                       "tutor_step_2_tapped"}));
  FindItems(13);
  Tap("replayButton");
  WaitForPlay();
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(Tutorial, TheListTakesTheRoomOfTheHiddenHintButton) {
  StartAtLevel(1);
  Enter();
  const auto rightEnd = [](std::string_view name) {
    return World::Current().SceneRoot().Find(name)->Rect().WorldBox().max.x;
  };
  EXPECT_EQ(rightEnd("listView"), rightEnd("bottomBar"));
}

TEST_F(Tutorial, InstructionsOfTwoLinesKeepTheirFullSize) {
  // The first locale leaves the step at 2, so this sets it back to 1 for the second.
  options.beforeBoot = [] { FirstLevelTutorial::SetTutorialStep(1); };
  for (const char* locale : {"ru_RU", "tr_TR"}) {
    options.locale = locale;
    StartAtLevel(1);
    Enter();
    EXPECT_THAT(InstructionSizes(), testing::ElementsAre(1)) << locale;
    Tap("HiddenItemView");
    WaitUntil("the zoom step", [] { return FirstLevelTutorial::TutorialStep() == 2; });
    Wait(1);
    EXPECT_THAT(InstructionSizes(), testing::ElementsAre(1)) << locale;
    Quit();
  }
}

TEST_F(Tutorial, ResumesAtTheZoomWhichASlowWheelCanDoAndCreditsTheFirstItem) {
  StartAtLevel(1);
  Enter();
  Tap("HiddenItemView");
  LeaveForTheMenu();

  Enter();
  // Two notches must not complete the zoom, as the text is still expected before the third.
  for (int notch = 0; notch < 3; ++notch) {
    EXPECT_TRUE(Shows("Pinch or scroll"));
    Input::Wheel(ScreenMiddle(), 1);
    Wait(2);
  }
  Tap("HiddenItemView");
  Wait(1);
  EXPECT_TRUE(Shows("2/15"));
  // The list holds what is left to find: 15 items less the one tapped before leaving and the one
  // tapped now.
  EXPECT_EQ(World::Current().FindAll<HiddenListItemView>().size(), 13u);
}

TEST_F(Tutorial, LeftHalfwayItLeavesTheNextLevelAlone) {
  StartAtLevel(1);
  Enter();
  Tap("HiddenItemView");
  Pinch(ScreenMiddle(), 200, 500);
  WaitForText("There it is");
  LeaveForTheMenu();
  // Both switches are static, so a value left behind by the tutorial would reach the next level.
  EXPECT_TRUE(RectScaler::ZoomEnabled());
  EXPECT_TRUE(TouchInputController::DragEnabled());

  Tap("ButtonPlay");
  WaitForPlay();
  Miss();
  EXPECT_LE(SecondsLeft(), 170);
  EXPECT_TRUE(CountdownRuns());
}

}  // namespace

}  // namespace lookwell
