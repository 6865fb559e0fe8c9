/*
 * Moves three panels with a swipe and settles them on a page. A drag shifts them from their
 * resting places, and the release may move those places by a page before the panels slide there.
 * The places and the page number lie in one process-wide Pager.
 */
#include "shell/debug/spare/test_button.h"

#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/objects/game_object.h"
#include "engine/tween/tween.h"

namespace lookwell {
namespace {

constexpr int kPageCount = 3;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSwipePixels = 100;

struct Pager {
  int numberScreen = 0;
  std::array<float, kPageCount> restingX{};
};

float LeftOffset(const GameObject& panel) {
  const RectTransform& rect = panel.Rect();
  return rect.AnchoredPosition().x - rect.SizeDelta().x * rect.Pivot().x;
}

}  // namespace

int TestButton::numberScreen() { return ProcessState<Pager>().numberScreen; }

void TestButton::DownMouseClick(Vec2 position) {
  isPressed = true;
  pressPosition = position;
}

void TestButton::DragMouse(Vec2 position) { SlidePanels(position.x - pressPosition.x); }

void TestButton::UpMouseClick(Vec2 position) {
  isPressed = false;
  const float leftwards = pressPosition.x - position.x;
  // From x 500 to 380 is 120 leftwards, so the page goes up by 1; exactly 100 turns nothing.
  if (std::abs(leftwards) > kSwipePixels) TurnPage(leftwards > 0 ? 1 : -1);
  SlidePanels();
}

void TestButton::OnStart() {
  dx = LeftOffset(*scrolpanel2);
  ProcessState<Pager>().restingX = {LeftOffset(*scrolpanel1), dx, LeftOffset(*scrolpanel3)};
}

void TestButton::OnStep() {
  if (isPressed) Log::Info("({}, {})", pressPosition.x, pressPosition.y);
}

void TestButton::TurnPage(int step) {
  Pager& pager = ProcessState<Pager>();
  const int page = pager.numberScreen + step;
  // Past either end nothing changes, and the caller's SlidePanels brings the panels back.
  if (page < 0 || page >= kPageCount) return;
  pager.numberScreen = page;
  // With dx 1080, going from page 0 to 1 turns 0, 1080, 2160 into -1080, 0, 1080.
  for (float& x : pager.restingX) x -= step * dx;
  Log::Info("{}", page);
}

void TestButton::SlidePanels(float shift) {
  // Ends the earlier call's tweens, which would otherwise pull the same panels elsewhere.
  sliding.Renew();
  const std::array panels{scrolpanel1, scrolpanel2, scrolpanel3};
  for (int i = 0; i < kPageCount; ++i) {
    const Vec2 from = panels[i]->Rect().AnchoredPosition();
    const Vec2 to(ProcessState<Pager>().restingX[i] + shift, from.y);
    Tween::Between(sliding, from, to, kSlideSeconds, [panel = panels[i]](Vec2 position) {
      // The panel may be gone before its tween is over.
      if (panel) panel->Rect().SetAnchoredPosition(position);
    });
  }
}

}  // namespace lookwell
