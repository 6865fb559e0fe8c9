/*
 * Shows progress as a count, a bar and a star. In a win popup the count is shown as complete and
 * the star is set at once, while elsewhere UpdateCounter glides the bar and activates the star at
 * the full count.
 */
#include "play/views/progress_bar_view.h"

#include <fmt/core.h>
#include <algorithm>

#include "content/level/level_data.h"
#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "play/views/star_view.h"

namespace lookwell {
namespace {

constexpr float kFillSeconds = 0.35f;

}  // namespace

void ProgressBarView::Init() {
  ShowCount(0);
  RectTransform& fill = fillImage->Rect();
  fill.SetSizeDelta({isWinPopup ? kWinPopupFillWidth : 0, fill.SizeDelta().y});
}

void ProgressBarView::UpdateCounter(int amount) {
  ShowCount(amount);
  if (isWinPopup) return star->ChangeToActiveForce();
  // The full width is known only after OnCreate; until then the bar is left alone.
  if (fillImageSize) {
    const Vec2 share(static_cast<float>(amount) / std::max(1, ItemCount()), 1);
    fillTween.Kill();
    fillTween = TweenSizeDelta(fillImage->Object(), *fillImageSize * share, kFillSeconds);
  }
  if (amount >= ItemCount()) star->ChangeToActive();
}

void ProgressBarView::Reset() {
  UpdateCounter(0);
  // Comes last because UpdateCounter activates the star in a win popup.
  star->ChangeToUnActive();
}

int ProgressBarView::ItemCount() const { return LevelData::kNormalItemCount; }

// Init overwrites the fill's width, so the full one has to be read before that.
void ProgressBarView::OnCreate() { fillImageSize = fillImage->Rect().SizeDelta(); }

void ProgressBarView::ShowCount(int amount) {
  counter->SetText(fmt::format("{}/{}", isWinPopup ? ItemCount() : amount, ItemCount()));
}

}  // namespace lookwell
