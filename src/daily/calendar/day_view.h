#pragma once

#include <optional>

#include "data/daily/daily_level.h"
#include "data/daily/daily_level_view_data.h"
#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "ui/views/button.h"

namespace lookwell {

class DayView;
class Image;
class Text;

struct DayLevelClickArgs {
  DayView& Sender;
  DailyLevelViewData ViewData;
};

// One cell of the month's grid: empty, or a day with its number, star and selection ring.
class DayView : public Button {
 public:
  static constexpr Vec2 ShowScale{1, 1};
  static constexpr Vec2 HideScale{0, 0};
  static constexpr float ScaleDuration = 0.3f;

  static Event<DailyLevel>& Selected();

  bool Completed() const { return _dailyLevelViewData && _dailyLevelViewData->Completed(); }
  bool Available() const { return _dailyLevelViewData && _dailyLevelViewData->AvailableDay; }

  void SetData(std::optional<DailyLevelViewData> view);
  void SetData(const DailyLevel& level) { SetData(DailyLevelViewData(level)); }
  void Select(bool select);
  // The day has just been finished: the next cell that shows it sets its star down onto it, once
  // the curtain has lifted.
  static void StampStarWhenShown(const DailyLevel& level);

  // Shown under a day that can be played.
  Handle<GameObject> _tile;
  Handle<Image> _imageSelection;
  Handle<Image> _imageStar;
  Handle<Text> _text;
  Color _colorTextNormal = Color::Black();
  Color _colorTextUnavailable{0.2f, 0.2f, 0.2f, 0.5f};

  Event<const DayLevelClickArgs&> Click;

 private:
  void OnClick() override;
  Routine Stamp();

  std::optional<DailyLevelViewData> _dailyLevelViewData;
  Tween ringTween;
  RoutineHandle stamp;
  Tween starTween;
};

}  // namespace lookwell
