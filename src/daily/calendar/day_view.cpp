#include "daily/calendar/day_view.h"

#include "engine/core/process_state.h"
#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/device.h"

namespace lookwell {
namespace {

struct DayEvents {
  Event<DailyLevel> selected;
};

}  // namespace

Event<DailyLevel>& DayView::Selected() { return ProcessState<DayEvents>().selected; }

void DayView::SetData(std::optional<DailyLevelViewData> view) {
  if (view && !view->Completed() && Device::Current().isDevelopmentBuild) view->AvailableDay = true;
  _dailyLevelViewData = view;

  SetRaycastTarget(Available());
  _tile->SetActive(Available());
  _imageSelection->Object().SetActive(false);
  _imageStar->Object().SetActive(Completed());
  _text->Object().SetActive(view.has_value());
  if (!view) return;
  _text->SetColor(Available() ? _colorTextNormal : _colorTextUnavailable);
  _text->SetText(std::to_string(view->Day));
}

void DayView::Select(bool select) {
  if (!_dailyLevelViewData) return;
  GameObject& ring = _imageSelection->Object();
  ringTween.Kill();
  ringTween = TweenScale(ring, select ? ShowScale : HideScale, ScaleDuration);
  if (!select) return;
  ring.Rect().SetScale(HideScale);
  ring.SetActive(true);
  Selected().Raise(DailyLevel(*_dailyLevelViewData));
}

void DayView::OnClick() {
  if (Available()) Click.Raise({*this, *_dailyLevelViewData});
}

}  // namespace lookwell
