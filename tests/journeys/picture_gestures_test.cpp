/*
 * Drags, pinches and wheels the picture of level 2 on three screen heights, finding items between
 * the gestures. The finds add up to the whole level, 5 + 5 + 2 + 3 = 15, so a gesture that counted
 * as a find or blocked a tap would break the totals.
 */
#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/input/input.h"
#include "engine/objects/world.h"
#include "play/gestures/rect_scaler.h"
#include "play/views/level_view.h"
#include "support/level_journey.h"
#include "support/reported_events.h"

namespace lookwell {
namespace {

class PictureGestures : public LevelJourney, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // The parameter is the screen's height; the width stays 1080.
    options.screen = Vec2(1080, GetParam());
    PlayLevel(2);
  }

  static Box PictureBox() { return World::Current().Find<LevelView>()->Rect().WorldBox(); }
  static RectScaler& Scaler() { return *World::Current().Find<RectScaler>(); }

  static bool PictureCoversTheView() {
    const Box view = Scaler().Rect().WorldBox();
    // The part of the view under the picture must be as large as the view, within half a unit: a
    // strip 0.2 wide left bare passes, one of 1 fails.
    return Length(PictureBox().Intersection(view).Size() - view.Size()) < 0.5f;
  }
};

TEST_P(PictureGestures, DragsAndPinchesCostNothingAndEveryItemIsFoundAtEveryZoom) {
  const Vec2 item = WaitForTarget("HiddenItemView").rect.Center();
  // The drag starts right on an item, so taking it for a tap would spoil the 0/15 below.
  Drag(item, ScreenMiddle());
  Drag(ScreenMiddle(), ScreenMiddle() + Vec2(40, 0));
  Pinch(ScreenMiddle(), 600, 100);
  EXPECT_TRUE(PictureCoversTheView());
  EXPECT_TRUE(Shows("0/15"));
  FindItems(5);

  Pinch(ScreenMiddle(), 100, 900);
  Wait(1);
  // The fingers end nine times as far apart as they began, yet the scale stops at 2.
  EXPECT_EQ(Scaler().Scale(), 2);
  FindItems(5);
  EXPECT_TRUE(PictureCoversTheView());

  // Each tap comes while the wheel's fingers are still down.
  for (int find = 0; find < 2; ++find) {
    Input::Wheel(ScreenMiddle(), -1);
    Wait(0.28);
    FindItems(1);
  }
  Input::Wheel(ScreenMiddle(), -9);
  Wait(1);
  EXPECT_TRUE(PictureCoversTheView());
  FindItems(3);
  EXPECT_TRUE(Shows("15/15"));
  EXPECT_EQ(std::ranges::count(ReportedEvents(), "Game_Item_Missclick"), 0);
}

// 9:16, 9:20 and 3:4.
INSTANTIATE_TEST_SUITE_P(ScreenHeights, PictureGestures, testing::Values(1920, 2400, 1440));

}  // namespace

}  // namespace lookwell
