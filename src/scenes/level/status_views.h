#pragma once

#include "scenes/kit/maker.h"
#include "scenes/kit/spot.h"

namespace lookwell {

class ProgressBarView;
class TimerView;

// A bar with its counter, and a star that overlaps its right end. The spot has a fixed size.
ProgressBarView& BuildProgressBar(GameObject& parent, const kit::Maker<ProgressBarView>& make,
                                  const kit::Spot& spot);
// The full bar of a win popup, for its column.
ProgressBarView& BuildResultBar(GameObject& column, const kit::Maker<ProgressBarView>& make);

TimerView& BuildTimer(GameObject& parent, const kit::Spot& spot);

}  // namespace lookwell
