/*
 * Feeds simulated fingers to a picture that carries a touch area and a gesture controller, and
 * compares the names of the recognized gestures with an expected list. The fixture subscribes to
 * the events and appends to seen, so order and repetition count as well as kind. Fingers are
 * changed first and frames run afterwards, which gives the controller its chance to react.
 */
#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/widgets/graphic.h"
#include "play/gestures/touch_area.h"
#include "play/gestures/touch_input_controller.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr Vec2 kMiddle{540, 960};

// A touch area over the middle half of the screen's height, and a record of what is recognized.
class TouchInput : public testing::Test {
 protected:
  TouchInput() {
    GameObject& picture = GameObject::Create("picture");
    // On a screen 1920 high this leaves y from 480 to 1440, with kMiddle in its centre.
    picture.Rect().Stretch({.top = 480, .bottom = 480});
    picture.Add<Graphic>();
    auto& gestures = picture.Add<TouchInputController>();
    gestures.touchArea = picture.Add<TouchArea>();

    const auto note = [&](auto& event, const char* name) {
      event.Subscribe(picture, [this, name](auto...) { seen.push_back(name); });
    };
    note(gestures.touchArea->Click, "click");
    note(gestures.OnDragStop, "stop");
    note(gestures.OnPinchStart, "pinch");
    note(gestures.OnPinchStop, "unpinch");
    gestures.OnDragStart.Subscribe(
        picture, [this](Vec2, bool isLongTap) { seen.push_back(isLongTap ? "hold" : "drag"); });
    app.RunFrames();
  }

  TestApplication app;
  std::vector<std::string> seen;
};

TEST_F(TouchInput, AFingerDragsOnceItHasTravelledOrBeenHeld) {
  const struct {
    float travel;
    double seconds;
    bool isDragEnabled;
    std::vector<std::string> expected;
  } cases[] = {
      {0.04f, 0.2, true, {}},
      {0.06f, 0.05, true, {"drag"}},
      {0, 0.3, true, {"hold"}},
      {0.2f, 0.3, false, {}},
  };
  for (const auto& [travel, seconds, isDragEnabled, expected] : cases) {
    TouchInputController::SetDragEnabled(isDragEnabled);
    Input::FingerDown(0, kMiddle);
    app.RunFrames();
    // Drops what setting the finger down or ending the previous case has recorded.
    seen.clear();
    // Travel is a share of 1080 pixels: 0.04 gives 43 pixels and no drag within 0.2 seconds, 0.06
    // gives 65 and a drag.
    Input::FingerMove(0, kMiddle + Vec2(travel * 1080, 0));
    app.RunSeconds(seconds);
    EXPECT_THAT(seen, ElementsAreArray(expected)) << travel << " in " << seconds;
    Input::CancelFingers();
    app.RunFrames(2);
  }
}

TEST_F(TouchInput, TheLastFingerOfAPinchDragsUntilItLeavesThePicture) {
  Input::FingerDown(0, kMiddle);
  Input::FingerDown(1, kMiddle + Vec2(200, 0));
  app.RunFrames(2);
  Input::FingerUp(1, kMiddle + Vec2(200, 0));
  app.RunFrames(2);
  // At y 1800 the finger is past the picture's edge at 1440, so one move both begins the drag and
  // ends it.
  Input::FingerMove(0, {540, 1800});
  app.RunFrames();
  EXPECT_THAT(seen, ElementsAre("pinch", "unpinch", "drag", "stop"));
}

TEST_F(TouchInput, TapsInConsecutiveFramesAreNeverTakenForAHold) {
  for (int tap = 0; tap < 10; ++tap) app.Tap(kMiddle);
  EXPECT_EQ(seen, std::vector<std::string>(10, "click"));
}

}  // namespace

}  // namespace lookwell
