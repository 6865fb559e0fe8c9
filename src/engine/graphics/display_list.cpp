/*
 * Flattens the object tree into the list that the painter draws and answers hit and coverage tests
 * on its items. Collect walks down from the root, passing each child a copy of its parent's item
 * with transform, clip, opacity and sorting order already combined. The result is kept per process
 * and rebuilt when the world's revision changes.
 */
#include "engine/graphics/display_list.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "engine/graphics/screen.h"
#include "engine/objects/world.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace lookwell {
namespace {

struct CachedList {
  unsigned long revision = 0;
  std::vector<DisplayItem> items;
};

// The item comes in as its parent's and is made this object's.
void Collect(const GameObject& object, DisplayItem item, std::vector<DisplayItem>& items) {
  // An inactive object takes its whole subtree out of the list.
  if (!object.IsActive()) return;
  // Must come before the next line, since item.box is still the parent's box here.
  item.toScreen = item.toScreen * object.Rect().LocalToParentIn(item.box);
  item.box = object.Rect().LocalBoxIn(item.box);
  item.sortingOrder = object.SortingOrder().value_or(item.sortingOrder);
  // The first of each counts, as with Get.
  const Component* group = nullptr;
  const Component* mask = nullptr;
  bool hasGraphics = false;
  for (const auto& component : object.Components()) {
    switch (component->RoleInDrawing()) {
      case Component::DrawingRole::Graphic: hasGraphics = true; break;
      case Component::DrawingRole::Group: group = group ? group : component.get(); break;
      case Component::DrawingRole::Mask: mask = mask ? mask : component.get(); break;
      case Component::DrawingRole::None: break;
    }
  }
  if (group && group->IsEnabled()) {
    const auto& canvasGroup = static_cast<const CanvasGroup&>(*group);
    // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25.
    item.alpha *= canvasGroup.Alpha();
    item.takesPointers &= canvasGroup.BlocksRaycasts();
  }
  // Already cut by the outer clip, so nested masks only narrow it. The clip is upright, so a
  // turned mask cuts by its bounds.
  if (mask && mask->IsEnabled()) item.clip = item.VisibleBox();
  for (const auto& component : object.Components()) {
    if (!hasGraphics || component->RoleInDrawing() != Component::DrawingRole::Graphic) continue;
    // The cast relies on the role alone, so a component that answers Graphic must derive from
    // Graphic.
    const auto* graphic = static_cast<const Graphic*>(component.get());
    if (!graphic->IsEnabled()) continue;
    DisplayItem& added = items.emplace_back(item);
    added.graphic = graphic;
    // Changes only the added copy, so children do not inherit this graphic's setting.
    added.takesPointers &= graphic->IsRaycastTarget();
  }
  // Children follow their parent's graphics and so lie in front of them, unless the sorting order
  // says otherwise.
  for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), item, items);
}

}  // namespace

// The first test applies the masks; the second maps the point back, to rule out the corners of a
// turned item's bounds.
bool DisplayItem::Contains(Vec2 screenPosition) const {
  return VisibleBox().Contains(screenPosition) &&
         box.Contains(toScreen.Inverse().Apply(screenPosition));
}

bool DisplayItem::Hides(const Box& screenArea) const {
  const bool isUpright = toScreen.x.y == 0 && toScreen.y.x == 0;
  // Tests the centres of the corner pixels, as Contains excludes the max edge: an area from 0 to
  // 100 is tested at 0.5 and 99.5. Two opposite corners suffice for an upright box.
  return alpha >= 1 && isUpright && graphic->IsOpaque() && Contains(screenArea.min + 0.5f) &&
         Contains(screenArea.max - 0.5f);
}

const std::vector<DisplayItem>& DisplayList() {
  auto& cached = ProcessState<CachedList>();
  World& world = World::Current();
  // Stores the new revision while comparing the old one.
  if (std::exchange(cached.revision, world.Revision()) != world.Revision()) {
    cached.items.clear();
    Collect(world.Root(), {.toScreen = Screen::WorldToScreen(), .clip = {{0, 0}, Screen::Size()}},
            cached.items);
    // Stable, so equal orders keep the tree's back-to-front order.
    std::ranges::stable_sort(cached.items, {}, &DisplayItem::sortingOrder);
  }
  return cached.items;
}

}  // namespace lookwell
