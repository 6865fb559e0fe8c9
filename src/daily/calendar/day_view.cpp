/*
 * Draws one calendar day and plays its selection ring and star animations. SetData resets the
 * whole cell, and Select raises an event shared by all cells. Finished days wait in a process-wide
 * set until a cell showing one has played its stamp to the end.
 */
#include "daily/calendar/day_view.h"

#include <set>
#include <tuple>

#include "engine/core/process_state.h"
#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/device.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

struct DayEvents {
  Event<DailyLevel> selected;
};

using DayKey = std::tuple<int, int, int>;

// The finished days whose stars no calendar has shown yet.
struct UnshownStars {
  std::set<DayKey> days;
};

std::set<DayKey>& StarsToStamp() { return ProcessState<UnshownStars>().days; }

DayKey KeyOf(const DailyLevelViewData& day) { return {day.Year, day.Month, day.Day}; }

// The star comes down from this size, fading in, and lands with a short bounce.
constexpr float kStampFromScale = 2.4f;
constexpr float kStampSeconds = 0.3f;
constexpr Vec2 kLandingPunch{0.25f, 0.25f};
constexpr float kLandingSeconds = 0.35f;

}  // namespace

Event<DailyLevel>& DayView::Selected() { return ProcessState<DayEvents>().selected; }

void DayView::SetData(std::optional<DailyLevelViewData> view) {
  // In a development build every unfinished day can be played. This comes before the data is
  // stored, because Available() reads the stored copy.
  if (view && !view->Completed() && Device::Current().isDevelopmentBuild) view->AvailableDay = true;
  _dailyLevelViewData = view;

  SetRaycastTarget(Available());
  _tile->SetActive(Available());
  _imageSelection->Object().SetActive(false);
  // The routine stops before its tween is killed, so it cannot start another. An interrupted stamp
  // may leave the star large and transparent, hence the scale and alpha resets.
  stamp.Stop();
  starTween.Kill();
  _imageStar->Rect().SetScale(1);
  _imageStar->SetAlpha(1);
  _imageStar->Object().SetActive(Completed());
  _text->Object().SetActive(view.has_value());
  if (!view) return;
  _text->SetColor(Available() ? _colorTextNormal : _colorTextUnavailable);
  _text->SetText(std::to_string(view->Day));
  if (Completed() && StarsToStamp().contains(KeyOf(*view))) stamp = StartRoutine(Stamp());
}

void DayView::Select(bool select) {
  if (!_dailyLevelViewData) return;
  GameObject& ring = _imageSelection->Object();
  ringTween.Kill();
  ringTween = TweenScale(ring, select ? ShowScale : HideScale, ScaleDuration);
  // Deselecting ends here: the ring shrinks but stays active, and no event is raised.
  if (!select) return;
  ring.Rect().SetScale(HideScale);
  ring.SetActive(true);
  Selected().Raise(DailyLevel(*_dailyLevelViewData));
}

// Only notes the date; a day noted twice is kept once.
void DayView::StampStarWhenShown(const DailyLevel& level) {
  StarsToStamp().insert({level.Year, level.Month, level.Day});
}

Routine DayView::Stamp() {
  Image& star = *_imageStar;
  // Made invisible before the wait, so the finished star is not already lying there when the
  // curtain lifts.
  star.Rect().SetScale(kStampFromScale);
  star.SetAlpha(0);
  co_await Until([] { return !TransitionScreen::IsVisible(); });
  starTween.Kill();
  // Fade and shrink run together for 0.3 s, then the bounce for 0.35 s. The key is erased only
  // after that, so a stamp cut short plays again at the next SetData.
  starTween =
      Sequence(*this)
          .Append(TweenScale(star.Object(), 1, kStampSeconds).SetEase(Ease::InCubic))
          .Join(TweenAlpha(star, 1, kStampSeconds))
          .Append(TweenPunchScale(star.Object(), kLandingPunch, kLandingSeconds, 8, 0.5f))
          .AppendCallback([key = KeyOf(*_dailyLevelViewData)] { StarsToStamp().erase(key); });
}

void DayView::OnClick() {
  // Completed days still answer clicks while they are available.
  if (Available()) Click.Raise({*this, *_dailyLevelViewData});
}

}  // namespace lookwell
