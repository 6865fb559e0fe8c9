#pragma once

#include <vector>

#include "engine/objects/game_object.h"

namespace lookwell {

class ScrollView;

struct PageScrollingEventArgs {
  int Index = 0;
  int PageCount = 0;
};

// Glides the ScrollView on its object from page to page. The pages are the content's children.
class PageHorizontalScroll : public Component {
 public:
  int CurrentPage() const { return currentPage; }
  int Count() const { return static_cast<int>(pages.size()); }

  // An index beyond either end means the page at that end.
  void MoveToPage(int pageIndex, bool withoutAnimation = false);
  void MoveToRight() { MoveToPage(currentPage + 1); }
  void MoveToLeft() { MoveToPage(currentPage - 1); }

  int StartingPage = 0;
  // The share of the remaining distance that a glide covers in a second.
  float DecelerationRate = 10;
  Event<PageScrollingEventArgs> Scrolling;

 private:
  void OnCreate() override;
  void OnLateStep() override;
  void SetPosition(float x);

  Handle<ScrollView> scroll;
  std::vector<Handle<GameObject>> pages;
  int currentPage = 0;
  bool isMoving = false;
  float moveTo = 0;
};

}  // namespace lookwell
