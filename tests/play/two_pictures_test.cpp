/*
 * Plays the two-picture game on a simulated device: an upper picture at height 3 and a lower one
 * at 0 are zoomed, dragged and tapped, and the resulting transforms and child counts are compared.
 * The zooming and panning components sit on the camera and share the same two transforms. World
 * points pass through OnScreen to become finger positions, which needs the main camera. Level
 * number, pause and stars live in shared data that the tests set directly.
 */
#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "play/spare/sfx_controller.h"
#include "play/spare/two_pictures/button_level_monual_add.h"
#include "play/spare/two_pictures/error_klick.h"
#include "play/spare/two_pictures/item_data_controller.h"
#include "play/spare/two_pictures/launch_progress_bar.h"
#include "play/spare/two_pictures/panel_help_controller.h"
#include "play/spare/two_pictures/pinch_zoom.h"
#include "play/spare/two_pictures/scale_pictures.h"
#include "play/spare/two_pictures/screen_panel.h"
#include "play/spare/world/camera.h"
#include "play/spare/world/collider_2d.h"
#include "support/test_device.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

class TwoPictures : public testing::Test {
 protected:
  TwoPictures() {
    GameObject::Create("data").Add<DataController>();
    // Level 2, because dragging and misses are refused in level 1, as the tests below show.
    DataController::Data().SetLevelNumber(2);
    GameObject& eye = root.AddChild("camera");
    eye.Add<WorldTransform>(Vec3(0, 1.5f, -10));
    eye.Add<Camera>();
    auto& scale = eye.Add<ScalePictures>();
    auto& zoom = eye.Add<PinchZoom>();
    scale.Pic1 = zoom.PicturesUp = upper;
    scale.Pic2 = zoom.PicturesDown = lower;
    app.RunFrames();
  }

  WorldTransform& Solid(Vec3 position, Vec2 size, const char* tag) {
    GameObject& object = root.AddChild("solid");
    object.Rect().SetSizeDelta(size);
    object.Add<Collider2D>(tag);
    return object.Add<WorldTransform>(position);
  }

  static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreenPoint({world, 0}); }

  // Two fingers start 400 pixels apart. With 100 they end 500 apart, which takes the pictures to
  // scale 2; with -100 they end 300 apart, which takes them back to 1.
  void Spread(float pixels) {
    Input::FingerDown(0, {300, 900});
    Input::FingerDown(1, {700, 900});
    app.RunFrames();
    Input::FingerMove(1, {700 + pixels, 900});
    app.RunFrames();
    Input::CancelFingers();
    app.RunFrames(2);
  }

  TestDevice app;
  // Must stand before upper and lower: members are initialized in order of declaration, and Solid
  // adds its object to root.
  GameObject& root = GameObject::Create("root");
  WorldTransform& upper = Solid({0, 3, 0}, {4.5f, 2.9f}, "Player");
  WorldTransform& lower = Solid({0, 0, 0}, {4.5f, 2.9f}, "Player");
};

TEST_F(TwoPictures, ZoomAndPanTogetherWithinTheirFrames) {
  Spread(100);
  EXPECT_EQ(lower.LocalScale(), Vec3(2));
  app.Drag(OnScreen({0, -1}), OnScreen({0, -1}) + Vec2(300, -50));
  // At scale 2 a picture 4.5 wide measures 9 and can move (9 - 4.5) / 2 = 2.25 to a side within
  // its frame, so x stops there. The height leaves 1.45, so the 0.5 upwards is kept whole.
  EXPECT_LT(Length(Vec2(upper.Position()) - Vec2(2.25f, 3.5f)), 0.001f);
  EXPECT_LT(Length(Vec2(lower.Position()) - Vec2(2.25f, 0.5f)), 0.001f);

  const Vec3 before = upper.Position();
  // The lower picture now ends at 0.5 - 2.9 = -2.4, so a finger at -3.2 starts below it.
  app.Drag(OnScreen({0, -3.2f}), OnScreen({-1, -3.2f}));
  EXPECT_EQ(upper.Position(), before) << "dragged beside the pictures";
  DataController::Data().SetLevelNumber(1);
  app.Drag(OnScreen({1, 0}), OnScreen({0, 0}));
  EXPECT_EQ(upper.Position(), before) << "dragged in the first level";

  Spread(-100);
  EXPECT_EQ(upper.Position(), Vec3(0, 3, 0));
  EXPECT_EQ(lower.LocalScale(), Vec3(1));
}

TEST_F(TwoPictures, OnlyATapOnAPictureDuringPlayIsAMiss) {
  GameObject& marks = root.AddChild("marks");
  GameObject& timer = root.AddChild("timer");
  root.Add<AudioController>();
  root.Add<SFXController>().sFX_Group.upTime = [](GameObject & parent) -> auto& {
    return parent.AddChild("time");
  };
  auto& detector = Solid({0, 1.5f, 0}, {10, 10}, "").Object().Add<ErrorKlick>();
  detector.PrefabErrorKlick = [](GameObject & parent) -> auto& {
    return parent.AddChild("mark").Add<WorldTransform>();
  };
  detector.parent = marks;
  detector.timerObject = timer;
  app.RunFrames();

  // The upper picture begins at 1.55 and the lower ends at 1.45, so 1.5 hits the gap. The next tap
  // lies 0.05 beyond the half width of 2.25, and the drag of 0.06 is no tap.
  app.Tap(OnScreen({0, 1.5f}));
  app.Tap(OnScreen({2.3f, 0}));
  app.Drag(OnScreen({0, 0}), OnScreen({0.06f, 0}));
  DataController::Data().isShowPanelPause = true;
  app.Tap(OnScreen({1, 3}));
  DataController::Data().isShowPanelPause = false;
  DataController::Data().SetLevelNumber(1);
  app.Tap(OnScreen({1, 3}));
  EXPECT_EQ(marks.ChildCount(), 0);

  DataController::Data().SetLevelNumber(2);
  app.Tap(OnScreen({1, 3}));
  ASSERT_EQ(marks.ChildCount(), 1);
  EXPECT_LT(Length(Screen::ToScreen(marks.Child(0).Rect().WorldPosition()) - OnScreen({1, 3})), 1);
  EXPECT_EQ(timer.ChildCount(), 1);
}

TEST_F(TwoPictures, HelpPointsAtTheFirstPlaceNotFoundAndZoomsOut) {
  auto& help = root.Add<PanelHelpController>();
  help.helpUp = upper.Object().AddChild("help").Add<WorldTransform>();
  help.helpDown = lower.Object().AddChild("help").Add<WorldTransform>();
  const auto addMarks = [](WorldTransform& picture, std::vector<Handle<Image>*> fields) {
    // Marks stand at x 0.25, 0.5, 0.75 and so on, and the first two are enabled, meaning found.
    // The count goes up in the last statement, after the position has used it.
    for (int place = 1; Handle<Image> * field : fields) {
      *field = picture.Object().AddChild("ok").Add<Image>();
      (*field)->Object().Add<WorldTransform>(Vec3(place / 4.f, 1, 0));
      (*field)->SetEnabled(place++ <= 2);
    }
  };
  addMarks(upper, {&help.okUp1, &help.okUp2, &help.okUp3, &help.okUp4, &help.okUp5});
  addMarks(lower, {&help.okDown1, &help.okDown2, &help.okDown3, &help.okDown4, &help.okDown5});
  Spread(100);

  PanelHelpController::instance()->ShowHelp();
  app.RunFrames();
  EXPECT_EQ(help.helpInLevel, 3);
  // The third place is 3 / 4 across and 1 above each picture's middle: 3 + 1 = 4 and 0 + 1 = 1.
  // These numbers hold only at scale 1, so the zoom must be gone.
  EXPECT_EQ(help.helpUp->Position(), Vec3(0.75f, 4, 0));
  EXPECT_EQ(help.helpDown->Position(), Vec3(0.75f, 1, 0));
  help.HideHelp();
  app.RunFrames();
  EXPECT_GT(Screen::ToScreen(help.helpUp->Rect().WorldPosition()).y, Screen::Size().y);
}

TEST_F(TwoPictures, IntroPagesSlideInAndTurnWhileTheyDo) {
  auto& intro = root.Add<ScreenPanelMain>();
  for (float left = 0; auto* page : {&intro.scrolpanel1, &intro.scrolpanel2, &intro.scrolpanel3,
                                     &intro.scrolpanel4}) {
    *page = root.AddChild("page");
    (*page)->Rect().Stretch().SetAnchoredPosition({left, -2000});
    left += 1080;
  }
  app.RunSeconds(0.4);
  // Two turns move the row by 2 x -1080 = -2160, which brings the third page from 2160 to 0.
  intro.ButtonNext();
  intro.ButtonNext();
  app.RunSeconds(1);
  EXPECT_EQ(intro.scrolpanel3->Rect().AnchoredPosition(), Vec2(0));
  EXPECT_EQ(ScreenPanelMain::x1(), -2160);
}

TEST_F(TwoPictures, TheButtonShowsItselfOnceAtThreeStars) {
  GameObject& button = root.AddChild("button").Add<ButtonLevelMonualAdd>().Object();
  // The order matters: the third case has three stars again and expects nothing, since the button
  // has already shown itself.
  for (const auto& [stars, shows] : {std::pair{2, false}, {3, true}, {3, false}}) {
    button.SetActive(false);
    DataController::Data().countStar = stars;
    app.RunFrames(2);
    EXPECT_EQ(button.IsActive(), shows);
  }
}

TEST_F(TwoPictures, HoldersAreFoundForAsLongAsTheyLive) {
  root.Add<ItemDataController>().items = {{"cup"}, {}, {"key"}};
  root.Add<LaunchProgressBar>().timer = 2;
  app.RunFrames();
  EXPECT_EQ(ItemDataController::instance()->Get("key").key, "key");
  EXPECT_FALSE(ItemDataController::instance()->Get("hat").key);
  EXPECT_EQ(LaunchProgressBar::instance()->timer, 2);
  root.DestroyNow();
  // PinchZoom sits on the camera, a child of root, and goes with it.
  EXPECT_FALSE(LaunchProgressBar::instance() || PinchZoom::instance());
}

}  // namespace
}  // namespace lookwell
