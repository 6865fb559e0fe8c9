/*
 * Checks what runs over time in the engine: routines, tasks, worker threads, tweens and the clocks
 * they follow. A typical test starts something, moves the frames on by a set amount and then looks
 * at counters, results or positions. Ending early is covered as well as finishing: by a handle, by
 * switching off or destroying the owner, by cancelling and by quitting.
 */
#include <gmock/gmock.h>

#include "engine/async/workers.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/tween/object_tweens.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

using testing::ElementsAre;

Routine CountSeconds(int& count) {
  while (true) {
    co_await Seconds(1);
    ++count;
  }
}

// Waits on an inner routine that has no end, so stopping the outer one has to stop the inner one
// too.
Routine CountInside(int& count) { co_await CountSeconds(count); }

class Fetcher : public Component {
 public:
  Task<int> Double(Task<int> source) { co_return 2 * co_await source; }
};

TEST(Routines, EndWhenStoppedOrWhenTheirObjectIsSwitchedOff) {
  TestApplication app;
  auto& host = GameObject::Create("host").Add<Component>();
  int stopped = 0;
  int switchedOff = 0;
  RoutineHandle handle = host.StartRoutine(CountInside(stopped));
  host.StartRoutine(CountSeconds(switchedOff));
  app.RunSeconds(2);
  handle.Stop();
  app.RunSeconds(1);
  host.Object().SetActive(false);
  host.Object().SetActive(true);
  app.RunSeconds(2);
  // Both count 2 in the first two seconds, and only the second routine runs through the third.
  // Switching the object back on does not revive it, so it stays at 3.
  EXPECT_EQ(stopped, 2);
  EXPECT_EQ(switchedOff, 3);
}

TEST(Time, AStallOrTheBackgroundCostsThePlayerNoGameTime) {
  TestApplication app;
  Clock::SetVirtual(DateTime(2026, 1, 31, 23, 59, 0, DateTimeKind::Local));
  app->Frame(30);
  app->SetPaused(true);
  app->Frame(31);
  // Game time takes at most `kMaxFrameSeconds` of the 30-second frame and nothing of the paused
  // one, but the calendar clock moves by all 61 seconds, past midnight into February.
  EXPECT_DOUBLE_EQ(Time::Now(), Time::kMaxFrameSeconds);
  EXPECT_EQ(Clock::Now().Format("%F %T %a"), "2026-02-01 00:00:01 Sun");
}

TEST(Dates, FollowTheCalendar) {
  // Ticks are 100 ns long and start with year 1: 719,162 days of 864,000,000,000 each.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  // Thirteen months back is February 2023, which has no 31st, so the day drops to 28.
  EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28));
  EXPECT_EQ(DateTime(2026, 3, 14).DayOfWeek(), 6);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
}

TEST(Tasks, PassOnTheirOutcomeAndEndWithTheirComponent) {
  TestApplication app;
  auto& fetcher = GameObject::Create("fetcher").Add<Fetcher>();
  TaskSource<int> good, bad, late;
  const Task<int> chained = fetcher.Double(fetcher.Double(good.GetTask()));
  const Task<int> failed = fetcher.Double(bad.GetTask());
  const Task<int> orphaned = fetcher.Double(late.GetTask());
  const CancellationSource cancel;
  const Task<> delay = Delay(100, cancel.Token());

  good.TrySetResult(5);
  bad.TrySetException(std::make_exception_ptr(std::domain_error("no")));
  cancel.Cancel();
  app.RunFrames();
  EXPECT_EQ(chained.Result(), 20);
  EXPECT_THROW(failed.Result(), std::domain_error);
  EXPECT_EQ(delay.Status(), TaskStatus::Cancelled);

  // The task is still waiting when its component goes, so the late result must not resume it.
  fetcher.Object().DestroyNow();
  late.TrySetResult(1);
  app.RunFrames();
  EXPECT_EQ(orphaned.Status(), TaskStatus::Cancelled);
}

Task<bool> IsOnMainThreadAfterSwitching() {
  co_await SwitchToMainThread();
  co_return Application::IsMainThread();
}

TEST(WorkerThreads, SleepOnTheFramesClockAndAreWokenByQuitting) {
  TestApplication app;
  const auto switched = Workers::Run([] { return IsOnMainThreadAfterSwitching(); });
  const auto nap = Workers::Run([] { return Workers::Sleep(1); });
  const auto endless = Workers::Run([] { return Workers::Sleep(1e6); });
  app.RunFrames();
  app.RunSeconds(0.9);
  // The outer result is the worker's and the inner one the coroutine's, which moved to the main
  // thread.
  EXPECT_TRUE(switched.Result().Result());
  EXPECT_FALSE(nap.IsCompleted());
  app.RunSeconds(0.2);
  EXPECT_TRUE(nap.Result());
  // Quitting cuts the sleep short, which `Sleep` reports as false.
  app.Restart();
  EXPECT_FALSE(endless.Result());
}

TEST(Tweens, InASequenceStartFromWhereTheOneBeforeEnded) {
  TestApplication app;
  GameObject& object = GameObject::Create("object");
  std::vector<float> scales;
  const Action note = [&] { scales.push_back(object.Rect().Scale().x); };
  // A loop takes 2 seconds: scale to 3 in 0.5 while the joined rotation takes 1, the note at 1
  // second, then scale back to 1. At 1.5 seconds the linear part is halfway, at 2. The notes are 3
  // from each loop and 1 from the end.
  const Tween sequence = Sequence(object)
                             .Append(TweenScale(object, 3.f, 0.5f))
                             .Join(TweenRotation(object, 90, 1))
                             .AppendCallback(note)
                             .Append(TweenScale(object, 1.f, 1).SetEase(Ease::Linear))
                             .SetLoops(2)
                             .OnComplete(note);
  app.RunSeconds(1.5);
  EXPECT_NEAR(object.Rect().Scale().x, 2, 1e-3);
  EXPECT_EQ(object.Rect().Rotation(), 90);
  app.RunSeconds(2.5);
  EXPECT_THAT(scales, ElementsAre(3, 3, 1));
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST(Tweens, MayBeCompletedFromTheirOwnUpdate) {
  TestApplication app;
  GameObject& object = GameObject::Create("object");
  int completions = 0;
  const Tween turn = TweenRotation(object, 40, 10).OnComplete([&] { ++completions; });
  turn.OnUpdate([&] { turn.Complete(); });
  app.RunSeconds(0.1);
  EXPECT_EQ(object.Rect().Rotation(), 40);
  EXPECT_EQ(completions, 1);
}

TEST(Tweens, YoyoAndPunchComeBackAndAKilledOneStaysPut) {
  TestApplication app;
  GameObject& object = GameObject::Create("object");
  TweenRotation(object, 40, 0.25f).SetLoops(2, Tween::Loop::Yoyo);
  TweenPunchScale(object, {1, 1}, 0.5f, 4, 0.4f);
  const Tween move = TweenAnchoredPosition(object, {100, 0}, 0.5f).OnComplete([] { FAIL(); });
  app.RunSeconds(0.1);
  EXPECT_GT(object.Rect().Scale().x, 1.5);
  app.RunSeconds(0.15);
  move.Kill();
  app.RunSeconds(1);
  EXPECT_EQ(object.Rect().Rotation(), 0);
  EXPECT_EQ(object.Rect().Scale(), Vec2(1));
  // Killed at half its time, the move has covered 1 - 0.5 * 0.5 = 0.75 of the way under its
  // default easing. A kill does not run `OnComplete`, which would fail the test.
  EXPECT_NEAR(object.Rect().AnchoredPosition().x, 75, 0.1);
}

}  // namespace
}  // namespace lookwell
