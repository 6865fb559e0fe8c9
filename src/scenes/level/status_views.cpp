/*
 * Builds the progress bar, its variant for a win popup and the countdown pill, and wires their
 * views to the images and labels they work on. The maker passed in adds the ProgressBarView, so
 * callers share one layout but choose how the view is made. Two small animators run beside the
 * views: they read the fill's size and the time left, and write scale and colour, so nobody has to
 * call them when a value changes.
 */
#include "scenes/level/status_views.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/animator.h"
#include "engine/widgets/image.h"
#include "play/views/progress_bar_view.h"
#include "play/views/star_view.h"
#include "play/views/timer_view.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/theme.h"
#include "scenes/level/play_effects.h"

namespace lookwell {
namespace {

constexpr float kStarSize = 108;
constexpr float kHurrySeconds = 20;
constexpr Color kTrack = theme::kNavy;

}  // namespace

ProgressBarView& BuildProgressBar(GameObject& parent, const kit::Maker<ProgressBarView>& make,
                                  const kit::Spot& spot) {
  const kit::Bar bar = kit::ProgressBar(parent, "progressBar", kTrack, spot);
  GameObject& object = bar.track.Object();
  // Dark enough for the white counter that lies over it.
  bar.fill.SetColor(theme::kGreen.face);
  // A sliver at its full height would stick out of the track's round end.
  bar.fill.Object().Add<Animator>([](GameObject& fill, float) {
    const Vec2 size = fill.Rect().Size();
    // Height grows with width until the fill is 0.8 times as wide as high. For a fill 60 high, a
    // width of 12 gives 0.2 + 0.2 = 0.4 of the height, and from 48 on it is full. The height must
    // not be 0, since it divides.
    fill.Rect().SetScale({1, std::min(1.f, 0.2f + size.x / size.y)});
  });
  ProgressBarView& view = make(object);
  view.fillImage = bar.fill;
  view.counter = kit::Shadowed(kit::Label(object, "counter", "", theme::kBodySize, theme::kWhite));

  Image& star =
      kit::Icon(object, "star", "star_empty", kit::At(Anchor::kRight, {-16, 4}, Vec2(kStarSize)));
  view.star = star.Object().Add<StarView>();
  view.star->star = star;
  view.star->activeSprite = kit::IconSprite("star");
  return view;
}

ProgressBarView& BuildResultBar(GameObject& column, const kit::Maker<ProgressBarView>& make) {
  // The group is as high as the star, 108, not the bar, 76, so the star stays clear of the rows
  // above and below.
  GameObject& row =
      kit::Group(column, "resultBar", kit::Sized({kit::kPopupContentWidth, kStarSize}));
  ProgressBarView& view =
      BuildProgressBar(row, make, kit::Sized({ProgressBarView::kWinPopupFillWidth + 16, 76}));
  view.isWinPopup = true;
  return view;
}

TimerView& BuildTimer(GameObject& parent, const kit::Spot& spot) {
  Image& pill = kit::Shape(parent, "timer", kTrack, kit::kRound, spot);
  auto& timer = pill.Object().Add<TimerView>();
  timer.text = kit::Label(pill.Object(), "text", "", theme::kHeadingSize, theme::kWhite,
                          kit::Fill({.left = 96, .right = 20}));
  timer.minusPrefab = BuildPenaltyText;

  Image& watch =
      kit::Icon(pill.Object(), "stopwatch", "stopwatch", kit::At(Anchor::kLeft, {56, 2}, Vec2(72)));
  // It beats with the countdown's last seconds, and so rests whenever that does.
  watch.Object().Add<Animator>([&pill, &timer](GameObject& target, float) {
    const bool hurries = timer.TimeLeft() > 0 && timer.TimeLeft() < kHurrySeconds;
    // The fraction of the current second, squared below. With 7.8 seconds left the beat is 0.8 and
    // the scale 1 + 0.25 * 0.64 = 1.16; at 7.0 it is back to 1, then jumps to nearly 1.25 as the
    // next second starts.
    const float beat = hurries ? std::fmod(timer.TimeLeft(), 1.f) : 0;
    target.Rect().SetScale(1 + 0.25f * beat * beat);
    // Set on each run, so the pill turns back by itself when time is added or runs out, and a
    // colour set elsewhere would not last.
    pill.SetColor(hurries ? theme::kRed.lip : kTrack);
  });
  return timer;
}

}  // namespace lookwell
