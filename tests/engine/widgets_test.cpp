/*
 * Drives widgets with simulated fingers, wheel and keys, then checks click counts, positions,
 * values and the quads that reach a recording renderer. The pointer tests share the Scrolling
 * fixture, in which a button sits inside masked, scrollable content. The drawing tests build small
 * scenes of their own and count or measure the recorded quads. Input is seen when frames run, so
 * tests that call Input directly let frames pass before they check the outcome.
 */
#include <gmock/gmock.h>

#include <glm/common.hpp>

#include "engine/host/renderer.h"
#include "engine/input/pointer_events.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/layout_cases.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

// Half of a 1080 x 1920 screen, so a touch here lands on the item in the Scrolling fixture.
constexpr Vec2 kMiddle{540, 960};

// Clips and text are ignored, so the list holds the quads as they were handed over. Nothing clears
// it, which is why a new recorder is made for each drawing that is measured.
struct QuadRecorder : IRenderer {
  void SetClip(const Box&) override {}
  void Draw(const Quad& quad) override { quads.push_back(quad); }
  void Draw(const TextLine&) override {}

  std::vector<Quad> quads;
};

// A 600 x 600 view onto 2000 x 2000 of content, with a button in its middle.
class Scrolling : public testing::Test {
 protected:
  Scrolling() {
    view.Rect().Place(Anchor::kCenter, {0, 0}, {600, 600});
    view.Add<RectMask>();
    scroll.content = content;
    content.Rect().SetSizeDelta({2000, 2000});
    content.Add<Image>();
    item.Rect().SetSizeDelta({200, 200});
    item.Add<Image>();
    item.Add<PushButton>().Clicked.Subscribe(item, [this] { ++clicks; });
  }

  // Members are initialized in the order of declaration: the application has to exist before the
  // objects below are created, and the view before its scroll view and content.
  TestApplication app;
  GameObject& view = GameObject::Create("view");
  ScrollView& scroll = view.Add<ScrollView>();
  GameObject& content = view.AddChild("content");
  GameObject& item = content.AddChild("item");
  int clicks = 0;
};

TEST_F(Scrolling, ATapClicksButADragThatStartsOnTheItemPans) {
  app.Tap(kMiddle);
  // A finger that moves 8 units still clicks, which brings the count to 2. Moving 250 units pans
  // instead: the count stays and the content follows the finger.
  app.Drag(kMiddle, kMiddle + Vec2(8, 0));
  EXPECT_EQ(clicks, 2);
  app.Drag(kMiddle, kMiddle + Vec2(250, 0));
  EXPECT_EQ(clicks, 2);
  EXPECT_NEAR(content.Rect().AnchoredPosition().x, 250, 1);
}

TEST_F(Scrolling, NothingIsClickedThroughAMaskOrWhileInputIsOff) {
  // The view reaches 300 units from its middle. Shifted by 390, the item spans 290 to 490, so its
  // middle is behind the mask although a strip of it still shows.
  content.Rect().SetAnchoredPosition({390, 0});
  app.Tap(item);
  content.Rect().SetAnchoredPosition({0, 0});
  Input::FingerDown(0, kMiddle);
  app.RunFrames();
  // Input goes off and on again while the finger is down, with a frame in between to notice it.
  // The press is forgotten, so lifting the finger afterwards is no click.
  PointerEvents::SetEnabled(false);
  app.RunFrames();
  PointerEvents::SetEnabled(true);
  Input::FingerUp(0, kMiddle);
  app.RunFrames();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Scrolling, AFlickGlidesPastTheEdgeSpringsBackAndThenNothingIsDrawn) {
  // Content 2000 wide in a view of 600 can move 700 from its middle before its edge comes into
  // view. The finger covers 500, so the rest of the way to a position below 0 has to come from
  // gliding after the release.
  app.Drag(kMiddle - Vec2(250, 0), kMiddle + Vec2(250, 0), true);
  EXPECT_TRUE(app.RunUntil([&] { return scroll.NormalizedPosition().x < 0; }, 2));
  app.RunSeconds(2);
  EXPECT_NEAR(scroll.NormalizedPosition().x, 0, 1e-4);

  QuadRecorder renderer;
  // Drawing once settles what is outstanding. Idle frames after that must not ask for another
  // drawing, or a still screen would be redrawn without end.
  app->Draw(renderer);
  app.RunFrames(10);
  EXPECT_FALSE(app->NeedsDrawing());
  // The drag was horizontal, so y is still at its middle value of 0.5 and a single step of the
  // wheel is enough to take it below.
  Input::Wheel(kMiddle, -1);
  app.RunFrames();
  EXPECT_TRUE(app->NeedsDrawing());
  EXPECT_LT(scroll.NormalizedPosition().y, 0.5);
}

TEST_F(Scrolling, TheWheelOverAPinchAreaSpreadsTwoFingersThatClickNothing) {
  // The component has no behaviour. Its being an IPinchArea is what turns the wheel into two
  // spreading fingers instead of scrolling.
  struct Pinchable : Component, IPinchArea {};
  view.Add<Pinchable>();
  const auto gap = [] {
    return Length(Input::Touches().at(0).position - Input::Touches().at(1).position);
  };
  Input::Wheel(kMiddle, 2);
  app.RunFrames();
  // Measured after a frame, when both fingers are down; at() would throw if either were absent.
  // One frame later the gap has grown by 1.44, which is 1.2 times 1.2 for a wheel turned by 2.
  const float startGap = gap();
  app.RunFrames();
  EXPECT_NEAR(gap() / startGap, 1.44, 0.01);

  // A click during the pinch waits for its fingers to go, and is then an ordinary tap.
  app.Tap(kMiddle);
  EXPECT_EQ(Input::Touches().size(), 1u);
  app.RunSeconds(1);
  EXPECT_EQ(clicks, 1);
  // Neither the spreading fingers nor the delayed tap may have panned the content.
  EXPECT_EQ(content.Rect().AnchoredPosition(), Vec2(0));
}

TEST(Drawing, ThePiecesOfARoundedShapeMeetExactlyAtAnyScale) {
  TestApplication app;
  // An odd screen size gives a scale that is not a whole number, so edges do not fall on whole
  // pixels by luck.
  app->SetScreenSize({517, 919});
  auto& image = GameObject::Create("card").Add<Image>();
  // A small box whose corners come out at their disc's size is drawn in one piece.
  const struct {
    Vec2 position;
    Vec2 size;
    float radius;
    std::size_t pieces;
  } cases[] = {{{13.3f, 7.7f}, {401, 233}, 37, 7},
               {{0.9f, 7.7f}, {201, 133}, 37, 1},
               {{0.9f, 7.7f}, {201, 133}, 36.3f, 7}};
  for (const auto& [position, size, radius, pieces] : cases) {
    image.Rect().Place(Anchor::kCenter, position, size);
    image.SetCornerRadius(radius);
    QuadRecorder renderer;
    app->Draw(renderer);
    // An assertion that ends the test, because front() below needs at least one quad.
    ASSERT_EQ(renderer.quads.size(), pieces) << size.x << " " << radius;
    float area = 0;
    Box bounds = renderer.quads.front().target;
    for (const Quad& quad : renderer.quads) {
      area += quad.target.Size().x * quad.target.Size().y;
      bounds = {glm::min(bounds.min, quad.target.min), glm::max(bounds.max, quad.target.max)};
    }
    // A gap between pieces makes the sum smaller than the box around them, and an overlap makes it
    // larger. The comparison is exact on purpose: a tolerance would let hairline seams through.
    EXPECT_EQ(area, bounds.Size().x * bounds.Size().y) << size.x << " " << radius;
  }
}

TEST(Drawing, SkipsWhatAnOpaqueCoverHides) {
  TestApplication app;
  GameObject::Create("scene").Add<Image>();
  auto& cover = GameObject::Create("cover").Add<Image>();
  // At alpha 1 the cover alone is drawn; at 0.9 the scene shows through it, so both quads are
  // needed.
  for (const auto& [alpha, quads] : {std::pair(1.f, 1u), std::pair(0.9f, 2u)}) {
    cover.SetAlpha(alpha);
    QuadRecorder renderer;
    app->Draw(renderer);
    EXPECT_EQ(renderer.quads.size(), quads);
  }
}

TEST(Drawing, SkipsWhatAnOpaqueGraphicHidesWhollyAndNoMore) {
  TestApplication app;
  auto& band = GameObject::Create("band").Add<Image>();
  auto& banner = GameObject::Create("banner").Add<Image>();
  banner.Rect().Place(Anchor::kCenter, {0, 0}, {600, 300});
  const struct {
    Vec2 bandSize;
    float bannerAlpha;
    std::size_t quads;
  } cases[] = {{{400, 200}, 1, 1}, {{600, 300}, 1, 1}, {{400, 200}, 0.9f, 2}, {{650, 200}, 1, 2}};
  // A band of 400 x 200 lies within the 600 x 300 banner and is skipped, as is one of exactly the
  // same size. At 650 wide it sticks out by 25 on either side and has to be drawn, as it does
  // under a banner of alpha 0.9.
  for (const auto& [bandSize, bannerAlpha, quads] : cases) {
    band.Rect().Place(Anchor::kCenter, {0, 0}, bandSize);
    banner.SetAlpha(bannerAlpha);
    QuadRecorder renderer;
    app->Draw(renderer);
    EXPECT_EQ(renderer.quads.size(), quads)
        << bandSize.x << " " << bandSize.y << " " << bannerAlpha;
  }
}

TEST(Text, WrapsBetweenWordsAndShrinksToFit) {
  // A break in the text is kept, so "now" gets its own line. A single word has no place to wrap
  // and stays whole however narrow its box is.
  const LayoutCase cases[] = {
      {"find the key\nnow", {90, 100}, {"find", "the key", "now"}, false},
      {"Einstellungen", {100, 100}, {"Einstellungen"}, true},
      {"one two", {50, 30}, {"one two"}, true},
      // No line is left with a lone word.
      {"a new picture awaits you every day",
       {300, 100},
       {"a new picture awaits", "you every day"},
       false},
  };
  TestApplication app;
  ExpectLayouts(cases);
}

TEST(Controls, TakeTheirValuesFromFingersAndKeys) {
  TestApplication app;
  GameObject& bar = GameObject::Create("bar");
  bar.Rect().DockTop(200);
  bar.Add<Graphic>();
  auto& slider = bar.Add<Slider>();
  slider.SetRange(10, 50);
  GameObject& box = GameObject::Create("box");
  box.Rect().DockBottom(200);
  box.Add<Graphic>();
  auto& field = box.Add<InputField>();

  // The tap gives the field the focus, without which the typed text would not reach it.
  app.Tap(box);
  Input::Type("1é");
  // Removes the whole "é", not just the last of its two bytes, which leaves "1" for the "2" to
  // follow.
  app.Press(Key::Backspace);
  Input::Type("2");
  app.RunFrames();
  // Starting on the bar takes the focus from the field, so the "3" typed next is dropped. The
  // finger ends at 810 of 1080, three quarters of the range from 10 to 50, which gives 40.
  app.Drag({100, 100}, {810, 100});
  Input::Type("3");
  app.RunFrames();
  EXPECT_EQ(field.GetText(), "12");
  EXPECT_FLOAT_EQ(slider.Value(), 40);
}

TEST(KeyPresses, GoToWhatIsModalForAsLongAsItLives) {
  TestApplication app;
  Lifetime dialog;
  // The handler ends the lifetime it was registered with while it is being called. The first
  // Escape is therefore swallowed by the dialog, and the second reaches WasKeyPressed.
  Input::CaptureKeys(dialog, [&](Key) { dialog.EndLifetime(); });
  app.Press(Key::Escape);
  EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
  app.Press(Key::Escape);
  EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
}

}  // namespace
}  // namespace lookwell
