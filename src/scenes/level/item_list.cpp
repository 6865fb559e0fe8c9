/*
 * Builds the list of things to find as a row of cards that scrolls sideways, clipped to its area.
 * The row starts empty, and the list controller is given BuildEntry to make its entries with. The
 * row is at once the scroll view's content and the list view's container, so entries added to the
 * list also lengthen what scrolls.
 */
#include "scenes/level/item_list.h"

#include "engine/widgets/graphic.h"
#include "engine/widgets/linear_layout.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/scroll_view.h"
#include "play/items/hidden_list_controller.h"
#include "play/items/hidden_list_item_controller.h"
#include "play/items/hidden_list_item_view.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"

namespace lookwell {
namespace {

constexpr Vec2 kCardSize{148, 152};
constexpr float kEntryWidth = 160;

HiddenListItemController& BuildEntry(GameObject& row) {
  GameObject& slot = kit::Group(row, "entry", kit::Sized({kEntryWidth, kCardSize.y}));
  auto& entry = slot.Add<HiddenListItemController>();
  // The slot is 12 units wider than the card, which makes the whole gap between neighbours, as the
  // row's own spacing is 0.
  entry.view = BuildItemCard(slot);
  return entry;
}

}  // namespace

HiddenListController& BuildItemList(GameObject& area) {
  area.Add<Graphic>();
  area.Add<RectMask>();
  GameObject& row =
      kit::Row(area, "itemContainer", 0, kit::At(Anchor::kLeft, {0, 0}, {0, kCardSize.y}));
  // The row starts with no width and grows with its entries; held by its left end, it grows only
  // to the right.
  row.Rect().SetPivot(Anchor::kLeft);
  auto& layout = *row.Get<LinearLayout>();
  layout.padding = 12;
  layout.fitsContent = true;

  auto& scroll = area.Add<ScrollView>();
  scroll.content = row;
  scroll.vertical = false;

  auto& list = area.Add<HiddenListController>();
  list.listView = area.Add<HiddenListView>();
  list.listView->itemContainer = row;
  list.itemPrefab = BuildEntry;
  return list;
}

HiddenListItemView& BuildItemCard(GameObject& parent) {
  GameObject& card = kit::Panel(parent, "card", theme::kWhite, theme::kSand, 36,
                                kit::At(Anchor::kCenter, {0, 6}, kCardSize));
  auto& view = card.Add<HiddenListItemView>();
  view.image = kit::Shape(card, "image", Color::White(), 0, kit::Fill(Insets::All(12)));
  view.image->SetPreserveAspect(true);
  return view;
}

}  // namespace lookwell
