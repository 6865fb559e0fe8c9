/*
 * Exercises the service container, the singletons, the main thread's dispatcher and delayed calls
 * inside a TestApplication whose frames are run by hand. Where order matters, callbacks append to
 * a list of Calls that is compared at the end. Frames are the clock: queued and delayed work waits
 * for RunFrames or RunSeconds, so the number of frames between two checks is part of what is
 * tested.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/objects/scenes.h"
#include "engine/time/time.h"
#include "foundation/container/project_context.h"
#include "foundation/delay_call.h"
#include "foundation/main_thread.h"
#include "foundation/scene_names.h"
#include "foundation/singletons/singleton_settings_asset.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// The number serves to make distinct types, since the container tells its instances apart by type.
template <int Class>
class Service : public IContainerMember, public ITickable {
 public:
  Service(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}
  void Initialization() override {
    calls.push_back("init " + name + " in " + Scenes::ActiveName());
  }
  void Dispose() override { calls.push_back("dispose " + name); }
  void Tick() override { ++ticks; }

  Calls& calls;
  std::string name;
  int ticks = 0;
};

class Installer : public ServiceInstaller {
 public:
  explicit Installer(Calls& calls) : calls(calls) {}
  void InstallBindings(IContainer& container) override {
    // The last line adds a second Service<1>, which takes the place of this one, position
    // included: "first" is initialized before "second" although it was added after it, and
    // "replaced" is neither initialized nor disposed of.
    container.AddInstance(std::make_shared<Service<1>>(calls, "replaced"));
    container.AddInstance(std::make_shared<Service<2>>(calls, "second"));
    container.AddInstance(std::make_shared<Service<1>>(calls, "first"));
  }

  Calls& calls;
};

TEST(ProjectContext, DrivesItsServicesFromBootToQuit) {
  // Declared before the application, and so destroyed after it, because the services hold a
  // reference to the list and write to it when they are disposed of.
  Calls calls;
  TestApplication app;
  Scenes::Register(SceneNames::kMain, [](GameObject&) {});
  Scenes::Register(SceneNames::kBoot, [&](GameObject& root) {
    auto& context = root.AddChild("host").Add<ProjectContext>();
    // Lets the context outlive Boot, so its services go on ticking once Main is active.
    context.KeepAcrossScenes = true;
    context.installers = {root.Add<Installer>(calls)};
  });
  Scenes::LoadNow(SceneNames::kBoot);
  app.RunFrames(5);
  EXPECT_EQ(Scenes::ActiveName(), "Main");
  EXPECT_EQ(ProjectContext::GetInstance<Service<2>>()->ticks, 5);
  // Lookup goes by the type an instance was added as, so an interface finds nothing even though
  // both services implement it. The miss returns null and is logged.
  EXPECT_EQ(ProjectContext::GetInstance<ITickable>(), nullptr);
  EXPECT_EQ(app.LogCount("Can't find instance of type= ITickable. Check all installers"), 1);

  const Handle<GameObject> second = GameObject::Create("second host");
  second->Add<ProjectContext>();
  // A second context removes its own host at once, which leaves the running services undisturbed.
  EXPECT_FALSE(second);
  app.Restart();
  EXPECT_THAT(calls, ElementsAre("init first in Boot", "init second in Boot", "dispose first",
                                 "dispose second"));
}

TEST(Singletons, AreFoundMadeOrReplaced) {
  struct Lone : PersistentSingleton<Lone> {};
  struct Shipped : SingletonSettingsAsset<Shipped> {
    int value = 1;
  };
  TestApplication app;
  const Handle<Lone> placed = GameObject::Create("placed").Add<Lone>();
  EXPECT_EQ(&Lone::Instance(), placed.Get());
  EXPECT_EQ(placed->Object().Name(), "Lone");
  // Destroyed at once rather than later, so the next part starts with no instance to be found.
  placed->Object().DestroyNow();

  const Handle<Lone> twin = GameObject::Create("twin").Add<Lone>();
  GameObject::Create("other twin").Add<Lone>();
  // With two in the scene, Instance logs the conflict once. After a frame the first twin is gone,
  // and the object returned here is the sole one left.
  const Handle<Lone> made = Lone::Instance();
  app.RunFrames();
  EXPECT_EQ(app.LogCount("You have more than one Lone in the scene"), 1);
  EXPECT_FALSE(twin);
  EXPECT_EQ(World::Current().FindAll<Lone>(), std::vector{made.Get()});

  // Nothing is registered yet, so the class's own default serves. After the restart the registered
  // resource is found instead.
  EXPECT_EQ(Shipped::Instance().value, 1);
  app.Restart();
  Resources::Register("Shipped", Shipped{.value = 2});
  EXPECT_EQ(Shipped::Instance().value, 2);
}

TEST(Dispatcher, AFailingActionLeavesTheRestForTheNextFrame) {
  Calls calls;
  TestApplication app;
  MainThread::OnUpdate().Subscribe(Lifetime::Process(), [&] { calls.push_back("frame"); });
  MainThread::Run([&] { calls.push_back("first"); });
  MainThread::Run([] { throw std::runtime_error("broken"); });
  MainThread::Run([&] { MainThread::Run([&] { calls.push_back("nested"); }); });
  // The throwing action ends this frame's dispatch, so neither the third action nor the OnUpdate
  // subscriber gets its turn.
  app.RunFrames();
  EXPECT_THAT(calls, ElementsAre("first"));
  // The third action runs now and posts another, which is still handled in the same frame and
  // ahead of OnUpdate. Hence "nested" comes before "frame".
  app.RunFrames();
  EXPECT_THAT(calls, ElementsAre("first", "nested", "frame"));
  EXPECT_THAT(app.TakeExceptions(), ElementsAre("broken"));
}

TEST(DispatcherThreads, PostsFromManyThreadsAllRunInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPosts = 500;
  TestApplication app;
  // Sets the dispatcher up on this thread before other threads begin to post to it.
  MainThread::Instance().Init();
  std::vector<int> done(kThreads);
  std::vector<std::jthread> threads;
  for (int& count : done) {
    threads.emplace_back([&count] {
      // The posted actions run on the main thread, so the counters need no lock. Comparing the
      // count with i before raising it proves that no post of a thread is lost or overtaken.
      for (int i = 0; i < kPosts; ++i) MainThread::Run([&count, i] { EXPECT_EQ(count++, i); });
    });
  }
  app.RunFrames(50);
  // Clearing the vector joins the threads. What they posted after the 50 frames had passed is
  // picked up by the one frame that follows.
  threads.clear();
  app.RunFrames();
  EXPECT_THAT(done, testing::Each(kPosts));
}

TEST(DelayCall, WaitsFramesOrGameTimeAcrossScenes) {
  TestApplication app;
  Scenes::Register("Next", [](GameObject&) {});
  Calls calls;
  const auto note = [&](std::string name) {
    // The frame number is appended when the callback runs, not when it is scheduled.
    return [&, name] { calls.push_back(name + std::to_string(Time::FrameCount())); };
  };
  DelayCall::Run(0.5f, note("seconds@"));
  DelayCall::SkipFrames(2, note("frames@"));
  DelayCall::Run(0, note("zero@"));
  DelayCall::SkipFrames(-3, note("now@"));
  DelayCall::Stop(DelayCall::Run(0.1f, note("stopped@")));
  DelayCall::Run(GameObject::Create("owner"), 0.1f, note("orphan@"));
  // Loading a scene destroys "owner", and the call tied to it goes too; calls without an owner
  // carry on. A negative number of frames runs at once, a delay of 0 waits one frame, and half a
  // second comes to 30 frames.
  Scenes::Load("Next");
  app.RunSeconds(1);
  EXPECT_THAT(calls, ElementsAre("now@0", "zero@1", "frames@2", "seconds@30"));
}

}  // namespace
}  // namespace lookwell
