/*
 * Slides four pages in along y at the start, then moves them all along x each time ButtonNext is
 * called. The shared offsets hold where the pages are heading, not where they are.
 */
#include "play/spare/two_pictures/screen_panel.h"

#include "engine/core/process_state.h"
#include "engine/objects/game_object.h"
#include "engine/tween/tween.h"

namespace lookwell {
namespace {

constexpr float kEntryDelaySeconds = 0.3f;
constexpr float kEntrySeconds = 0.5f;
constexpr float kTurnSeconds = 0.3f;
constexpr int kX = 0;
constexpr int kY = 1;

struct PageOffsets {
  std::array<float, 4> left{};
};

// Leaves the other axis to whichever slide is moving it.
Tween Slide(GameObject& page, int axis, float end, float seconds) {
  RectTransform& rect = page.Rect();
  // Reads the whole position afresh at each update, so a turn along x can overlap the entry along
  // y.
  const auto set = [&rect, axis](float value) {
    Vec2 position = rect.AnchoredPosition();
    position[axis] = value;
    rect.SetAnchoredPosition(position);
  };
  return Tween::To(
      page, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, end, seconds);
}

}  // namespace

void ScreenPanelMain::ButtonNext() {
  auto offset = Offsets().begin();
  // The stored target moves before its slide starts, so a press in the middle of a turn still adds
  // one full step.
  for (const auto& page : Pages()) Slide(*page, kX, *offset++ -= dx, kTurnSeconds);
}

std::array<float, 4>& ScreenPanelMain::Offsets() { return ProcessState<PageOffsets>().left; }

void ScreenPanelMain::OnStart() {
  auto offset = Offsets().begin();
  for (const auto& page : Pages()) {
    const RectTransform& rect = page->Rect();
    *offset++ = rect.AnchoredPosition().x - rect.SizeDelta().x * rect.Pivot().x;
    Slide(*page, kY, 0, kEntrySeconds).SetDelay(kEntryDelaySeconds);
  }
  // Needs the loop above to have filled the offsets. With 0, 10, 20 and 30 the step is 10, and the
  // first turn leads to -10, 0, 10 and 20.
  dx = x2();
}

}  // namespace lookwell
