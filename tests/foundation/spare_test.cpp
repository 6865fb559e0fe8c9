/*
 * Covers helpers that have little to do with one another: task cancellation, a semaphore, a
 * priority queue, conversion of enums, texts and dates, JSON keys, members set by name and layout
 * rectangles. In the task and semaphore tests time moves through RunSeconds and RunFrames, so a
 * check placed between two of those calls sees a definite moment. The remaining tests call the
 * helpers and compare results directly.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "foundation/extensions/date_time_extensions.h"
#include "foundation/spare/async_semaphore.h"
#include "foundation/spare/base_boot_start.h"
#include "foundation/spare/enum_extension.h"
#include "foundation/spare/image_extensions.h"
#include "foundation/spare/json_name_utils.h"
#include "foundation/spare/layout_rect_extensions.h"
#include "foundation/spare/object_extension_methods.h"
#include "foundation/spare/priority_queue.h"
#include "foundation/spare/tasks_extension.h"
#include "foundation/spare/tuple_key_converter.h"
#include "platform/device.h"
#include "support/test_application.h"

namespace lookwell {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(TasksExtension, CancelsOnlyWhatIsStillRunning) {
  TestApplication app;
  // The first is never answered and runs into its time limit, the second is answered before it,
  // and the third ends after its waiter has given up.
  TaskSource<int> forgotten, answered, abandoned;
  TasksExtension::CancelAfter(forgotten, 0.3);
  TasksExtension::CancelAfter(answered, 0.3);
  const CancellationSource cancel;
  // Gives up as soon as the token is cancelled and yields 7, although the task behind it is still
  // running.
  const auto fast =
      TasksExtension::WithFastCancellationSafe(abandoned.GetTask(), cancel.Token(), 7);
  const auto skipped = TasksExtension::SkipCancelException(Delay(100, cancel.Token()));
  const auto relayed = TasksExtension::RunInMainThread(answered.GetTask());
  // Halfway to the limit of 0.3 seconds. The later 0.2 brings the total to 0.35, just past it.
  app.RunSeconds(0.15);
  answered.TrySetResult(1);
  cancel.Cancel();
  // The token has no hold over this source; its time limit alone will cancel it.
  EXPECT_FALSE(forgotten.GetTask().IsCompleted());
  app.RunSeconds(0.2);
  EXPECT_EQ(forgotten.GetTask().Status(), TaskStatus::Cancelled);
  EXPECT_EQ(relayed.Result(), 1);
  EXPECT_EQ(fast.Result(), 7);
  EXPECT_EQ(skipped.Status(), TaskStatus::Succeeded);
  // A task that is already finished keeps its own result, even with a token that has been
  // cancelled.
  EXPECT_EQ(TasksExtension::WithFastCancellationSafe(relayed, cancel.Token(), 7).Result(), 1);

  // Nobody waits for this task any more, yet its failure must not vanish: it is reported on the
  // next frame.
  abandoned.TrySetException(std::make_exception_ptr(std::runtime_error("late")));
  app.RunFrames();
  EXPECT_THAT(app.TakeExceptions(), ElementsAre("late"));
}

TEST(TasksExtension, WaitsForConditionsAndCallbacks) {
  TestApplication app;
  int asked = 0;
  Action complete;
  // The condition is asked at 0, 100 and 200 milliseconds. The third answer thus falls between the
  // checks at 0.15 and 0.25 seconds.
  const auto polled = TasksExtension::WaitUntil([&] { return ++asked == 3; }, {}, 100);
  // A condition that throws ends the wait as a success, and the exception does not reach the
  // caller.
  const auto broken = TasksExtension::WaitUntil([]() -> bool { throw std::runtime_error("no"); });
  const auto called = TasksExtension::FromCallback([&](Action callback) { complete = callback; });
  // The first call settles the task, and the second is ignored rather than treated as an error.
  const auto twice = TasksExtension::FromCallback<int>([](auto callback) {
    callback(1);
    callback(2);
  });
  EXPECT_EQ(broken.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(twice.Result(), 1);
  app.RunSeconds(0.15);
  EXPECT_FALSE(polled.IsCompleted() || called.IsCompleted());
  complete();
  app.RunSeconds(0.1);
  EXPECT_TRUE(polled.IsCompleted() && called.IsCompleted());
}

TEST(Semaphore, ACancelledWaitGivesNothingBack) {
  TestApplication app;
  // With a single slot, the first wait gets it and the other two queue up behind.
  const AsyncSemaphore semaphore(1);
  const CancellationSource cancel;
  const auto first = SemaphoreExtensions::WaitAsyncModal(semaphore, {});
  const auto impatient = SemaphoreExtensions::WaitAsyncModal(semaphore, cancel.Token());
  const auto patient = SemaphoreExtensions::WaitAsyncModal(semaphore, {});
  cancel.Cancel();
  app.RunFrames();
  // A cancelled wait still yields something to dispose of, but it never held the slot. Were a slot
  // released here, the patient wait would get in while the first still holds it.
  impatient.Result().Dispose();
  app.RunFrames();
  EXPECT_FALSE(patient.IsCompleted());
  first.Result().Dispose();
  app.RunFrames();
  patient.Result().Dispose();
  // One and not two: the cancelled wait must not have raised the count.
  EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST(PriorityQueue, StaysInOrderThroughRemovalsAndUpdates) {
  TestApplication app;
  Random::Seed(1);
  for (const bool isMin : {false, true}) {
    PriorityQueue<int> queue(isMin);
    // The values 0 to 49 are each added four times, so the queue has to cope with equal items of
    // different priority.
    for (int i = 0; i < 200; ++i) queue.Enqueue(i % 50, Random::Range(0.f, 100.f));
    for (int i = 0; i < 40; ++i) queue.RemoveAt(Random::Range(0, queue.Count()));
    // Takes the item at the front and sends it to the far end: 1000 is last in a queue that serves
    // the smallest first, -1000 in one that serves the largest.
    const int demoted = queue.Peek();
    queue.UpdatePriority(demoted, isMin ? 1000 : -1000);
    EXPECT_TRUE(queue.Remove(queue.Find([&](int item) { return item != demoted; })));
    EXPECT_FALSE(queue.Contains(50));
    std::vector<float> priorities(queue.Count());
    for (float& priority : priorities) {
      const bool isDemoted = queue.Dequeue(&priority) == demoted;
      // Holds in both directions, so the update must have reached every remaining copy of the
      // demoted item, not just the one at the front.
      EXPECT_EQ(isDemoted, std::abs(priority) == 1000);
    }
    // The largest come out first here; turned round, both kinds of queue can share one check.
    if (!isMin) std::ranges::reverse(priorities);
    EXPECT_TRUE(std::ranges::is_sorted(priorities));
    EXPECT_THAT([&] { queue.Peek(); }, testing::ThrowsMessage<std::logic_error>("Queue is empty"));
  }
}

enum class Place { First = 1, Second };
// The argument serves to choose the overload and is otherwise unused. The map sorts by value, so
// the order in which the names are listed does not matter.
std::map<Place, std::string_view> EnumNames(Place) {
  return {{Place::Second, "Second"}, {Place::First, "First"}};
}

TEST(Extensions, MatchTextsAndRoundDates) {
  TestApplication app;
  EXPECT_EQ(EnumExtension::ToEnum<Place>("SECOND"), Place::Second);
  // Texts are matched against names, not numbers: "2" gives First although Second has the value 2.
  EXPECT_EQ(EnumExtension::ToEnum<Place>("2"), Place::First);
  EXPECT_EQ(EnumExtension::ToEnum("  ", Place::Second), Place::Second);
  // Turkish lowers "I" to a dotless letter, so a comparison that followed the locale would fail to
  // match "IT" with "it".
  Device::Current().locale = "tr_TR";
  EXPECT_TRUE(StringExtension::ContainsAnyCaseInvariant("НАЙДИ IT", "найди it"));
  EXPECT_FALSE(StringExtension::ContainsAnyCase("FIND", "find"));

  const DateTime day =
      DateTimeExtensions::Floor(DateTime(2026, 3, 15, 17, 45), DateTime::kTicksPerDay);
  EXPECT_EQ(day, DateTime(2026, 3, 15));
  // A time already on the boundary still moves up by a whole day.
  EXPECT_EQ(DateTimeExtensions::Ceil(day, DateTime::kTicksPerDay), DateTime(2026, 3, 16));
  EXPECT_EQ(DateTimeExtensions::FromLong(DateTimeExtensions::ToLong(day)).ToLocal(), day);
}

TEST(TupleKeys, AreReadUpToTheFirstOtherName) {
  using Pairs = TupleKeyConverter1<int>;
  // An ordered document keeps its names as written, which matters because reading stops at the
  // first name that is not a tuple.
  const auto read = [](const char* text) {
    return Pairs::ReadJson(nlohmann::ordered_json::parse(text));
  };
  // The triple is passed over and reading goes on, but "end" stops it, so (7, 8) is lost. Writing
  // evens out the spaces, turning "(3,-4)" into "(3, -4)".
  const auto map = read(R"-({"(1, 2)": 5, "(1, 2, 3)": 0, "(3,-4)": 6, "end": 0, "(7, 8)": 0})-");
  EXPECT_EQ(Pairs::WriteJson(map).dump(), R"-({"(1, 2)":5,"(3, -4)":6})-");
  EXPECT_THROW(read(R"-({"(1, 2x)": 5})-"), std::invalid_argument);
  // The two names differ in spacing alone and mean the same key, which is refused rather than
  // letting one value overwrite the other.
  EXPECT_THROW(read(R"-({"(1, 2)": 5, "(1,2)": 6})-"), std::invalid_argument);
}

// Varying the type of the score gives two records whose members share their names but not all
// their types.
template <class Score>
struct Record {
  using M = Member<Record>;
  static std::vector<M> Fields() {
    return {M::Field("level", &Record::level), M::Field("score", &Record::score),
            M::Field("id", &Record::id)};
  }
  static std::vector<M> Properties() {
    // "Level" can be set and has a name of its own in JSON. "Copy" lacks a setter and so is
    // read-only.
    return {M::Property("Level", &Record::Level, &Record::SetLevel).InJson("level_number"),
            M::Property("Copy", &Record::Level)};
  }
  int Level() const { return level; }
  void SetLevel(int value) { level = value; }

  int level = 0;
  Score score = 0;
  const int id = 0;
};

TEST(Members, AreCopiedAndSetByName) {
  using Methods = ObjectExtensionMethods;
  Record<float> target;
  Methods::CopyFieldsFrom(target, Record<int>{3, 4, 5});
  // The level is copied. The score is left at 0 because an int does not match a float, and the id
  // because it is const.
  EXPECT_EQ(std::tuple(target.level, target.score, target.id), std::tuple(3, 0.f, 0));
  Methods::CopyPropertiesFrom(target, Record<int>{6});
  EXPECT_EQ(target.level, 6);
  // Names are matched without regard to case. A member that cannot be written gives false, while a
  // value of the wrong type throws.
  EXPECT_TRUE(Methods::UpdateProperty(target, "LEVEL", 7) && target.level == 7);
  EXPECT_FALSE(Methods::UpdateProperty(target, "Copy", 8) || Methods::UpdateField(target, "id", 8));
  EXPECT_THROW(Methods::UpdateField(target, "score", 9), std::bad_any_cast);
  EXPECT_THAT(JsonNameUtils::GetJsonPropertyForClass<Record<int>>(),
              ElementsAre(Pair("Level", "level_number")));
}

TEST(LayoutRects, AreStretchedAnchoredAndMeasured) {
  TestApplication app;
  RectTransform& parent = GameObject::Create("parent").Rect();
  parent.Place(Anchor::kCenter, {0, 0}, {200, 100}).SetScale(2);
  RectTransform& child = GameObject::Create("child").Rect();
  LayoutRectExtensions::SetAndStretchToParentSize(child, parent);
  // The parent's 200 x 100 counts with its scale of 2.
  EXPECT_EQ(child.Size(), Vec2(400, 200));
  LayoutRectExtensions::StretchToParentSize(child);
  LayoutRectExtensions::SetTopAnchor(child);
  parent.SetSizeDelta({400, 400});
  // Anchored to the top left, the child keeps its 200 x 100 when the parent grows to 400 x 400.
  // With the scale of 2 the parent spans -400 to 400, and the child covers 400 x 200 in its upper
  // left corner.
  EXPECT_EQ(LayoutRectExtensions::GetWorldRect(child), (Box{{-400, 200}, {0, 400}}));
}

}  // namespace
}  // namespace lookwell
