/*
 * Checks the life of objects, components, scenes, events, pictures and rectangles. Components note
 * their hooks or steps in a vector that the test owns, and a decoder that makes blank pictures
 * counts its calls, so a test can compare what ran and how often. Start hooks, deferred
 * destruction and scene loads take effect only as frames run, which is why many checks come in
 * pairs, before and after `RunFrames`.
 */
#include <gmock/gmock.h>

#include "engine/objects/scenes.h"
#include "engine/objects/template.h"
#include "engine/resources.h"
#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

using testing::ElementsAre;

// Notes its hooks in `calls`, which must outlive it. The create and destroy entries tell whether
// `reference` was alive at that moment, which shows whether what a builder set later was there in
// time.
class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>& calls) : calls(calls) {}

  Handle<GameObject> reference;
  Action onStep;

 private:
  void OnCreate() override { calls.push_back(reference ? "create with reference" : "create"); }
  void OnEnable() override { calls.push_back("enable"); }
  void OnStart() override { calls.push_back("start"); }
  void OnStep() override {
    if (onStep) onStep();
  }
  void OnDisable() override { calls.push_back("disable"); }
  void OnDestroy() override { calls.push_back(reference ? "destroy with reference" : "destroy"); }

  std::vector<std::string>& calls;
};

Routine CallNextFrame(Action action) {
  co_await NextFrame();
  action();
}

TEST(Objects, HooksRunInOrderAndSeeWhatTheBuilderSet) {
  std::vector<std::string> calls;
  TestApplication app;
  // `Add` comes before `reference` is set, yet the create entry must see it: hooks wait until the
  // builder has returned.
  const Template<Witness> recipe([&](GameObject& parent) -> Witness& {
    auto& witness = parent.AddChild("witness").Add<Witness>(calls);
    witness.reference = witness.Object().AddChild("part");
    return witness;
  });
  GameObject& closed = GameObject::Create("closed");
  closed.SetActive(false);
  const Handle<Witness> witness = recipe.Instantiate(closed);
  app.RunFrames();
  EXPECT_THAT(calls, ElementsAre());

  closed.SetActive(true);
  app.RunFrames(2);
  closed.SetActive(false);
  closed.SetActive(true);
  // `Destroy` waits for the frame, so the handle still holds on the next line and is empty only
  // after `RunFrames`.
  closed.Destroy();
  EXPECT_TRUE(witness);
  app.RunFrames();
  // Off and on again gives disable and enable but no second start. The part is still alive when
  // its parent's destroy hook runs.
  EXPECT_THAT(calls, ElementsAre("create with reference", "enable", "start", "disable", "enable",
                                 "disable", "destroy with reference"));
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->Object(), std::logic_error);
}

// Says its name at every step.
class Stepper : public Component {
 public:
  Stepper(std::string name, std::vector<std::string>& steps)
      : name(std::move(name)), steps(steps) {}

 private:
  void OnStep() override { steps.push_back(name); }

  std::string name;
  std::vector<std::string>& steps;
};

TEST(Objects, StepInTheOrderOfTheTreeThroughEveryChangeToIt) {
  std::vector<std::string> steps;
  TestApplication app;
  GameObject* objects[3];
  for (const char* name : {"a", "b", "c"}) {
    objects[*name - 'a'] = &GameObject::Create(name);
    objects[*name - 'a']->Add<Stepper>(name, steps);
  }
  GameObject& a = *objects[0];
  GameObject& b = *objects[1];
  GameObject& c = *objects[2];
  // The changes build on each other. c falls silent when moved under the switched-off a, and steps
  // after a once that is on again; destroying a takes c along, leaving b and b2.
  const std::pair<std::function<void()>, std::vector<std::string>> changes[] = {
      {[] {}, {"a", "b", "c"}},
      {[&] { b.SetSiblingIndex(0); }, {"b", "a", "c"}},
      {[&] { a.SetActive(false); }, {"b", "c"}},
      {[&] { c.SetParent(a); }, {"b"}},
      {[&] { a.SetActive(true); }, {"b", "a", "c"}},
      {[&] { b.Add<Stepper>("b2", steps); }, {"b", "b2", "a", "c"}},
      {[&] { a.DestroyNow(); }, {"b", "b2"}},
      {[&] { b.AddChild("d").Add<Stepper>("d", steps); }, {"b", "b2", "d"}},
  };
  for (const auto& [change, expected] : changes) {
    change();
    app.RunFrames();
    EXPECT_EQ(steps, expected);
    steps.clear();
  }
}

TEST(Objects, ADestroyedOneStaysOutOfTheTreeWhenItIsMoved) {
  TestApplication app;
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = parent.AddChild("child");
  child.DestroyNow();
  // The reference still takes calls after `DestroyNow`, but neither call may list the child under
  // its parent again.
  child.BringToFront();
  child.SetParent(parent);
  EXPECT_EQ(parent.ChildCount(), 0);
}

TEST(Objects, ABuilderThatThrowsHoldsBackNoHooks) {
  std::vector<std::string> calls;
  TestApplication app;
  const auto builder = [&] {
    GameObject::Create("object").Add<Witness>(calls);
    throw std::runtime_error("halfway");
  };
  EXPECT_THROW(World::Current().Build(builder), std::runtime_error);
  // The held hooks run although the builder threw; start is absent because no frame has run.
  EXPECT_THAT(calls, ElementsAre("create", "enable"));
}

TEST(Objects, MayBeDestroyedOrUnloadedFromInsideAnyOfTheirCallbacks) {
  using Trigger = std::function<void(TestApplication&, PushButton&, Action)>;
  const std::pair<const char*, Trigger> triggers[] = {
      {"click",
       [](TestApplication& app, PushButton& button, Action action) {
         // The action runs first and may end the button, which the second handler uses.
         button.Clicked.Subscribe(button, action);
         button.Clicked.Subscribe(button, [&button] { button.Rect().SetScale(2); });
         app.Tap(button.Object());
       }},
      {"tween",
       [](TestApplication&, PushButton& button, Action action) {
         // The second tween is still to come when the first one's callback ends the object, and it
         // would last beyond the one second that the test runs.
         Sequence(button)
             .Append(TweenScale(button.Object(), 2.f, 0.1f).OnComplete(action))
             .Append(TweenScale(button.Object(), 1.f, 5));
       }},
      {"routine", [](TestApplication&, PushButton& button,
                     Action action) { button.StartRoutine(CallNextFrame(action)); }},
  };
  const std::function<void(GameObject&)> ends[] = {
      [](GameObject& object) { object.DestroyNow(); },
      [](GameObject& object) { object.Destroy(); },
      [](GameObject&) { Scenes::Load("Empty"); },
  };
  for (const auto& [name, trigger] : triggers) {
    for (const auto& end : ends) {
      // Each way to end the object meets each trigger in a new application, nine runs in all.
      TestApplication app;
      Scenes::Register("Empty", [](GameObject&) {});
      const Handle<GameObject> object = GameObject::Create("button");
      object->Add<Image>();
      trigger(app, object->Add<PushButton>(), [&] { end(*object); });
      app.RunSeconds(1);
      EXPECT_FALSE(object) << name;
    }
  }
}

TEST(Objects, AnExceptionFromAHookRoutineOrTweenIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> calls;
  TestApplication app;
  const Action fail = [] { throw std::runtime_error("broken"); };
  auto& broken = GameObject::Create("broken").Add<Witness>(calls);
  broken.onStep = fail;
  broken.StartRoutine(CallNextFrame(fail));
  TweenScale(broken.Object(), 2.f, 0).OnComplete(fail);
  int steps = 0;
  // Comes after the broken object in the tree, so its step shows that the frame went on past the
  // failure.
  GameObject::Create("sound").Add<Witness>(calls).onStep = [&] { ++steps; };
  app.RunFrames();
  EXPECT_EQ(steps, 1);
  // One from the step, one from the routine and one from the tween's completion.
  EXPECT_THAT(app.TakeExceptions(), ElementsAre("broken", "broken", "broken"));
}

TEST(Scenes, LoadAtTheEndOfTheFrameAndSpareWhatIsKept) {
  std::vector<std::string> calls;
  TestApplication app;
  Scenes::Register("Next", [&](GameObject& root) { root.Add<Witness>(calls); });
  const Handle<GameObject> kept = GameObject::Create("kept");
  const Handle<GameObject> dropped = GameObject::Create("dropped");
  kept->KeepAcrossScenes();

  const Task<> loading = Scenes::LoadAsync("Next");
  EXPECT_TRUE(dropped);
  ASSERT_TRUE(app.RunUntil([&] { return loading.IsCompleted(); }));
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_THAT(calls, ElementsAre("create", "enable", "start"));

  // A name that was not registered leaves the current scene in place.
  Scenes::Load("Nowhere");
  app.RunFrames();
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  // A restart ends even the object that survives scene changes.
  app.Restart();
  EXPECT_FALSE(kept);
  EXPECT_EQ(Scenes::ActiveName(), "");
}

// A level's picture takes megabytes, and the next level's must not be decoded beside it.
TEST(Scenes, FreeTheOldSceneBeforeTheNextIsBuilt) {
  TestApplication app;
  auto picture = std::make_shared<const Bitmap>(Bitmap{1, 1, {0xFF000000}});
  const std::weak_ptr<const Bitmap> oldPicture = picture;
  // Moving the pointer leaves the test without a share in the picture; a copy kept here would stop
  // the weak pointer from expiring.
  GameObject::Create("level").Add<Image>().SetSprite({std::move(picture)});
  bool isFreedFirst = false;
  Scenes::Register("Next", [&](GameObject&) { isFreedFirst = oldPicture.expired(); });
  Scenes::Load("Next");
  app.RunFrames();
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_TRUE(isFreedFirst);
}

TEST(Events, SurviveHandlersThatChangeThem) {
  TestApplication app;
  auto event = std::make_unique<Event<int>>();
  Lifetime owner;
  Lifetime leaver;
  std::vector<int> seen;
  // During the raise, this handler removes the second one, adds a fourth and destroys the event.
  // The removed and the added one stay silent, so -2 and -1 are absent, but the third still runs
  // and gives 1 + 1 = 2.
  event->Subscribe(owner, [&](int value) {
    seen.push_back(value);
    event->Unsubscribe(leaver);
    event->Subscribe(owner, [&](int) { seen.push_back(-1); });
    event.reset();
  });
  event->Subscribe(leaver, [&](int) { seen.push_back(-2); });
  event->Subscribe(owner, [&](int value) { seen.push_back(value + 1); });
  event->Raise(1);
  EXPECT_THAT(seen, ElementsAre(1, 2));
}

// Counts its decodings; every picture has the side that it is given.
class SizedImageDecoder : public IImageDecoder {
 public:
  explicit SizedImageDecoder(int side) : side(side) {}
  std::shared_ptr<Bitmap> Decode(std::string_view, int) override {
    ++decodings;
    return std::make_shared<Bitmap>(Bitmap{side, side, std::vector<std::uint32_t>(side * side)});
  }
  const int side;
  int decodings = 0;
};

TEST(Resources, KeepSmallPicturesForTheRunAndLargeOnesWhileTheyAreHeld) {
  // An icon has 256 x 256 pixels or more, and one screen's icons are not kept through the others.
  for (const auto& [side, decodingsAfterRelease] :
       {std::pair{100, 1}, std::pair{256, 2}, std::pair{1024, 2}}) {
    const auto decoder = std::make_shared<SizedImageDecoder>(side);
    Application application(
        Host{LOOKWELL_RESOURCES_DIR, std::make_shared<HalfEmFont>(), decoder, nullptr},
        Screen::kReferenceCanvas);
    Sprite held = Resources::LoadSprite("pictures/menu");
    EXPECT_EQ(Resources::LoadSprite("pictures/menu"), held);
    EXPECT_EQ(decoder->decodings, 1);

    // A weak pointer watches the bitmap without keeping it alive.
    const std::weak_ptr<const Bitmap> bitmap = held.bitmap;
    held = {};
    // Two decodings mean that the picture was freed on release, as at 256 x 256 = 65,536 pixels;
    // the one of 100 x 100 stays loaded.
    EXPECT_EQ(bitmap.expired(), decodingsAfterRelease == 2) << side;
    EXPECT_EQ(Resources::LoadSprite("pictures/menu").Size(), Vec2(side));
    EXPECT_EQ(decoder->decodings, decodingsAfterRelease) << side;
  }
}

TEST(Resources, AnImageTakesItsPictureOnlyOnceItIsShownOrAskedForIt) {
  const auto decoder = std::make_shared<SizedImageDecoder>(256);
  Application application(
      Host{LOOKWELL_RESOURCES_DIR, std::make_shared<HalfEmFont>(), decoder, nullptr},
      Screen::kReferenceCanvas);
  Image* shown = nullptr;
  Image* hidden = nullptr;
  Image* asked = nullptr;
  World::Current().Build([&] {
    GameObject& popup = GameObject::Create("popup");
    shown = &GameObject::Create("shown").Add<Image>();
    hidden = &popup.AddChild("hidden").Add<Image>();
    asked = &popup.AddChild("asked").Add<Image>();
    for (Image* image : {shown, hidden, asked}) image->SetSpriteWhenShown("icons/star");
    // Switched off before the builder returns, so no hook has run yet and the popup's images have
    // not been shown.
    popup.SetActive(false);
  });
  EXPECT_EQ(decoder->decodings, 1);
  EXPECT_EQ(shown->GetSprite().Size(), Vec2(256));

  // All three name the same picture, which `shown` already holds, so taking it here and below adds
  // no decoding.
  EXPECT_EQ(asked->GetSprite(), shown->GetSprite());
  hidden->Object().Parent()->SetActive(true);
  EXPECT_EQ(hidden->GetSprite(), asked->GetSprite());
  EXPECT_EQ(decoder->decodings, 1);

  // Once shown, it takes the picture at once; and a sprite that is set wins over a name.
  hidden->SetSpriteWhenShown("icons/bulb");
  EXPECT_EQ(decoder->decodings, 2);
  asked->Object().SetActive(false);
  asked->SetSpriteWhenShown("icons/bulb");
  // An empty sprite counts as set too: it replaces the waiting name, so switching the image on
  // leaves it empty.
  asked->SetSprite({});
  asked->Object().SetActive(true);
  EXPECT_FALSE(asked->GetSprite());
  EXPECT_EQ(decoder->decodings, 2);
}

TEST(Rectangles, FollowTheirAnchorsOnAnyScreenAndKeepTheirPlaceWhenMoved) {
  TestApplication app;
  app->SetScreenSize({768, 1024});
  GameObject& area = GameObject::Create("area");
  GameObject& corner = area.AddChild("corner");
  corner.Rect().Place(Anchor::kTopRight, {-60, -60}, {120, 120});
  EXPECT_NEAR(area.Rect().Size().x, 1440, 0.01);
  // The screen has 768 / 1440 = 8 / 15 pixels per unit, so 60 units in from the corner are 32
  // pixels: (768 - 32, 32).
  EXPECT_LT(Length(Screen::ToScreen(corner.Rect().WorldPosition()) - Vec2(736, 32)), 0.01);

  GameObject& zoomed = area.AddChild("zoomed");
  zoomed.Rect().SetScale(2).SetRotation(30).SetAnchoredPosition({100, 50});
  const Box before = corner.Rect().WorldBox();
  // The new parent is scaled and turned, so the corner's own values must change for its place in
  // the world to stay.
  corner.SetParent(zoomed);
  EXPECT_LT(Length(corner.Rect().WorldBox().min - before.min), 0.01);
  EXPECT_LT(Length(corner.Rect().WorldBox().max - before.max), 0.01);
}

}  // namespace
}  // namespace lookwell
