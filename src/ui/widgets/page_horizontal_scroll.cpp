/*
 * Picks a page by index, then either jumps to it or lets OnLateStep close the distance a share at
 * a time until it snaps.
 */
#include "ui/widgets/page_horizontal_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/widgets/scroll_view.h"

namespace lookwell {
namespace {

constexpr float kSnapUnits = 10;

}  // namespace

void PageHorizontalScroll::MoveToPage(int pageIndex, bool withoutAnimation) {
  if (pages.empty()) return;
  currentPage = std::clamp(pageIndex, 0, Count() - 1);
  // The content moves against the page: a page at x 720 is in place when the content is at -720.
  moveTo = -pages[currentPage]->Rect().LocalPosition().x;
  if (withoutAnimation) {
    SetPosition(moveTo);
  } else {
    isMoving = true;
  }
  Scrolling.Raise({currentPage, Count()});
}

void PageHorizontalScroll::OnCreate() {
  scroll = Object().Get<ScrollView>();
  // Has to come first, since MoveToPage reads the positions that the layout gives the pages.
  scroll->content->UpdateLayout();
  for (GameObject* page : scroll->content->Children()) pages.emplace_back(page);
  MoveToPage(StartingPage, true);
}

void PageHorizontalScroll::OnLateStep() {
  if (!isMoving) return;
  // Capped so that a long frame cannot overshoot: 0.2 s at rate 10 gives 2, which becomes 1.
  const float share = std::min(DecelerationRate * Time::Delta(), 1.f);
  const float x = Lerp(scroll->content->Rect().LocalPosition().x, moveTo, share);
  isMoving = std::abs(x - moveTo) >= kSnapUnits;
  SetPosition(isMoving ? x : moveTo);
  if (!isMoving) scroll->StopMovement();
}

void PageHorizontalScroll::SetPosition(float x) {
  RectTransform& container = scroll->content->Rect();
  container.SetLocalPosition({x, container.LocalPosition().y});
}

}  // namespace lookwell
