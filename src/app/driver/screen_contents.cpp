/*
 * Turns the engine's display list into plain data that a script can search. Two filters run over
 * the same back-to-front list: one keeps text that nothing above it hides, the other keeps click
 * handlers that a tap would reach. Both round to whole pixels before they test for emptiness, so
 * what is reported has some area on screen. The result is a snapshot, and has to be taken again
 * after frames have run.
 */
#include "app/driver/screen_contents.h"

#include <algorithm>
#include <glm/common.hpp>
#include <set>
#include <span>

#include "engine/core/type_name.h"
#include "engine/graphics/display_list.h"
#include "engine/input/pointer_events.h"
#include "engine/objects/scenes.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace lookwell {
namespace {

constexpr float kFaintestVisible = 0.02f;

Box Rounded(const Box& box) { return {glm::round(box.min), glm::round(box.max)}; }

float Opacity(const DisplayItem& item) { return item.alpha * item.graphic->GetColor().a; }

// The list runs from back to front, so the items after a text are the ones drawn over it. A text
// is dropped when a single one of them hides its whole rectangle; two that cover half each leave
// it listed.
std::vector<ScreenContents::ShownText> ShownTexts(std::span<const DisplayItem> items) {
  std::vector<ScreenContents::ShownText> texts;
  for (auto item = items.begin(); item != items.end(); ++item) {
    const auto* text = dynamic_cast<const Text*>(item->graphic);
    if (!text || text->GetText().empty() || Opacity(*item) < kFaintestVisible) continue;
    // Clipped first, then rounded: a sliver from 10.1 to 10.4 collapses to zero width and is left
    // out.
    const Box rect = Rounded(item->toScreen.Apply(text->LinesBox()).Intersection(item->clip));
    const auto hidesIt = [&](const DisplayItem& above) { return above.Hides(rect); };
    if (!rect.IsEmpty() && std::none_of(item + 1, items.end(), hidesIt))
      texts.push_back({text->GetText(), rect});
  }
  return texts;
}

// Several graphics can lead to one handler, as a button's picture and its label may, and the set
// keeps the handler to one target.
std::vector<ScreenContents::Target> ReachableTargets(std::span<const DisplayItem> items) {
  std::vector<ScreenContents::Target> targets;
  std::set<const Component*> listed;
  for (const DisplayItem& item : items) {
    if (!item.takesPointers) continue;
    const Component* handler =
        PointerEvents::FindHandler<IPointerClickHandler>(&item.graphic->Object());
    const auto* control = dynamic_cast<const Control*>(handler);
    // A handler that is no Control has no interactable state to ask for, so it passes this test.
    if (!handler || listed.contains(handler) || (control && !control->IsInteractable())) continue;

    const Box rect = Rounded(item.VisibleBox());
    // The pointer code itself is asked who gets a tap at the centre, so a handler covered there is
    // skipped. It joins the set only after this test, which leaves a later graphic of the same
    // handler its chance.
    if (rect.IsEmpty() || PointerEvents::ClickHandlerAt(rect.Center()) != handler) continue;
    listed.insert(handler);
    targets.push_back({handler->Object().Name(), SimpleTypeName(typeid(*handler)), rect});
  }
  return targets;
}

}  // namespace

ScreenContents ScreenContents::Current() {
  return {Scenes::ActiveName(), ShownTexts(DisplayList()), ReachableTargets(DisplayList())};
}

// Matches part of a text, with case: "Level" is found in "Level 12", "level" is not.
bool ScreenContents::Shows(std::string_view text) const {
  return std::ranges::any_of(
      texts, [&](const ShownText& shown) { return shown.text.find(text) != std::string::npos; });
}

// Needs the whole name or class, unlike Shows. Matches stay in back-to-front order, and the result
// is empty when there are none.
std::vector<ScreenContents::Target> ScreenContents::Targets(std::string_view nameOrClass) const {
  std::vector<Target> found;
  std::ranges::copy_if(targets, std::back_inserter(found), [&](const Target& target) {
    return target.name == nameOrClass || target.className == nameOrClass;
  });
  return found;
}

}  // namespace lookwell
