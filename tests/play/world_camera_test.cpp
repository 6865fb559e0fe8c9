/*
 * Checks how a camera maps the world to the screen, how its gesture component holds it to an area
 * and glides it to a target, and how a fitting component picks its size and places the timer and
 * help button. The fixture supplies a camera 10 units up; LookDown turns it to the ground and adds
 * the gestures, so that screen x and y stand for world x and z.
 */
#include <gtest/gtest.h>

#include "data/save/data_controller.h"
#include "engine/objects/game_object.h"
#include "play/spare/world/auto_size_camera.h"
#include "play/spare/world/camera.h"
#include "play/spare/world/gestures_touch_camera.h"
#include "play/spare/world/world_transform.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

class WorldCamera : public testing::Test {
 protected:
  WorldCamera() { camera.Object().Add<WorldTransform>(Vec3(0, 10, 0)); }

  GesturesTouchCamera& LookDown() {
    camera.forward = {0, -1, 0};
    camera.up = {0, 0, 1};
    camera.SetOrthographicSize(8);
    return camera.Object().Add<GesturesTouchCamera>();
  }

  TestDevice app;
  Camera& camera = GameObject::Create("camera").Add<Camera>();
};

TEST_F(WorldCamera, ShowsAnObjectWhereItsRayPoints) {
  auto& thing = GameObject::Create("world").AddChild("thing").Add<WorldTransform>(Vec3(1, 12, 10));
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    // Places the rect by the projection just chosen, before its position is read.
    thing.Object().UpdateLayout();
    const Ray ray = camera.ScreenPointToRay(Screen::ToScreen(thing.Rect().WorldPosition()));
    const Vec3 met = ray.PointAt(Plane{{0, 0, 1}, {0, 0, 10}}.DistanceAlong(ray));
    EXPECT_LT(Length(Vec2(met) - Vec2(1, 12)), 0.001f);
    EXPECT_GT(thing.Rect().WorldPosition().y, 0);
  }
}

TEST_F(WorldCamera, SpringsBackUntilItSeesOnlyItsArea) {
  GesturesTouchCamera& gestures = LookDown();
  // The view is 9 by 16 units: wider than the area, and shorter.
  gestures.Init({{10, 0, 0}, {14, 0, 40}});
  // Half the view is 4.5 by 8. In z that gives 0 + 8 = 8 and 40 - 8 = 32; in x the area is too
  // narrow, so its middle, 12, serves as both ends. Both then gain 1 unit of slack: 11 to 13 and 7
  // to 33.
  EXPECT_LT(Length(gestures.CameraPositionMin() - Vec2(11, 7)), 0.001f);
  EXPECT_LT(Length(gestures.CameraPositionMax() - Vec2(13, 33)), 0.001f);

  gestures.SetPosition({-50, 10, 90});
  app.RunFrames();
  EXPECT_NEAR(camera.Transform().Position().z, 33, 0.001f);
  // With no finger down the slack is taken back, to 32 in z and 12 in x.
  app.RunSeconds(2);
  EXPECT_NEAR(camera.Transform().Position().x, 12, 0.01f);
  EXPECT_NEAR(camera.Transform().Position().z, 32, 0.01f);
  EXPECT_EQ(app.LogCount("Failed to compute intersection"), 0);

  camera.forward = {0, 1, 0};
  gestures.SetZoom(5);
  EXPECT_EQ(app.LogCount("Failed to compute intersection"), 4);
}

TEST_F(WorldCamera, GlidesAndHurriesAShortWay) {
  GesturesTouchCamera& gestures = LookDown();
  int arrivals = 0;
  gestures.Move({-9, 0, -9}, 11, 1, [&] { arrivals += 10; });
  // Replaces the glide before it, whose 10 is never added. The height of 99 is not used either:
  // the camera stays at 10.
  gestures.Move({4, 99, 6}, 5, 1, [&] { ++arrivals; });
  app.RunSeconds(0.9);
  EXPECT_EQ(arrivals, 0);
  app.RunSeconds(0.2);
  EXPECT_EQ(camera.Transform().Position(), Vec3(4, 10, 6));
  EXPECT_EQ(gestures.Zoom(), 5);

  // The target is only 0.2 units away, so the camera arrives within 0.2 seconds although 30 are
  // given.
  gestures.Move({4.2f, 0, 6}, 5, 30, [&] { ++arrivals; });
  app.RunSeconds(0.2);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(WorldCamera, TakesItsSizeFromTheScreen) {
  const std::pair<Vec2, float> cases[] = {
      {{1242, 2688}, 5}, {{1080, 1920}, 4.06f}, {{720, 1280}, 4.13f}, {{480, 800}, 4.13f},
      {{1080, 2220}, 5}, {{1080, 2160}, 4.64f}, {{1080, 2340}, 7}};
  for (const auto& [pixels, size] : cases) {
    app->SetScreenSize(pixels);
    // Sets a known size before each case; 1080 x 2340 expects this very 7 back.
    camera.SetOrthographicSize(7);
    camera.Object().Add<AutoSizeCamera>();
    EXPECT_EQ(camera.OrthographicSize(), size) << pixels.x << " x " << pixels.y;
  }
}

TEST_F(WorldCamera, LeavesTheHelpButtonAloneInABonusLevel) {
  GameObject& bar = GameObject::Create("bar");
  for (const bool isBonus : {true, false}) {
    DataController::Data().isStartBonusLevel = isBonus;
    auto& fitter = camera.Object().Add<AutoSizeCamera>();
    fitter.timerObject = bar.AddChild("timer");
    fitter.buttonHelpObject = bar.AddChild("help");
    fitter.timerPosition = fitter.buttonsHelpPosition = bar.AddChild("anchor");
    fitter.timerPosition->Rect().SetAnchoredPosition({30, 40});
    app.RunFrames();
    EXPECT_EQ(fitter.timerObject->Rect().WorldPosition(), Vec2(30, 40));
    EXPECT_EQ(fitter.buttonHelpObject->Rect().WorldPosition(), isBonus ? Vec2(0) : Vec2(30, 40));
  }
}

}  // namespace
}  // namespace lookwell
