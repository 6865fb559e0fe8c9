/*
 * Builds the picture of a level with its panning and zooming, the arrows that hint at more of it
 * beyond an edge, and the spotlight for hints. Touch input, scaler and scroll view sit together on
 * a viewport and all act on the one level view, whose items are its children and so move with it.
 * The play controller receives the parts and the templates for items and miss marks; the arrows
 * read those parts back from it on every frame, so they need it to outlive them.
 */
#include "scenes/level/picture_area.h"

#include "engine/widgets/animator.h"
#include "engine/widgets/cutout_image.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/scroll_view.h"
#include "play/gestures/rect_scaler.h"
#include "play/gestures/scalable_scroll.h"
#include "play/gestures/touch_area.h"
#include "play/gestures/touch_input_controller.h"
#include "play/hints/hint_panel.h"
#include "play/play_controller.h"
#include "play/views/level_view.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"
#include "scenes/level/play_effects.h"
#include "scenes/level/play_look.h"

namespace lookwell {
namespace {

constexpr float kEdgeArrowSize = 56;
// Less than this beyond an edge hides no item.
constexpr float kHiddenUnits = 40;

// Points to more of the picture beyond one edge. A player who zooms in knows that already.
void BuildEdgeArrow(GameObject& area, Vec2 direction, float degrees, PlayController& controller) {
  // For the direction {1, 0} the anchor is {1, 0.5} and the offset {-33.6, 0}: the middle of the
  // right edge, with the disc of radius 28 held 5.6 units inside it.
  const kit::Spot edge =
      kit::At((direction + 1.f) / 2.f, direction * -0.6f * kEdgeArrowSize, Vec2(kEdgeArrowSize));
  GameObject& holder = kit::Group(area, "edgeArrow", edge);
  GameObject& arrow =
      kit::Shape(holder, "disc", theme::kNavy.WithAlpha(0.55f), kit::kRound).Object();
  kit::Icon(arrow, "icon", "glyph_right", kit::Fill(Insets::All(14))).Rect().SetRotation(degrees);
  // The animator sits on the holder, which stays active, because it has to be able to switch the
  // disc back on after hiding it.
  holder.Add<Animator>([&area, &arrow, &controller, direction](GameObject&, float) {
    const Box picture = controller.levelView->Rect().WorldBox();
    const Box view = area.Rect().WorldBox();
    // How far the picture sticks out past the view on this side: half the surplus size, plus the
    // shift of its centre that way. With a picture 1200 wide in a view of 1000, moved 100 to the
    // left, that is 100 - 100 = 0 on the right and 100 + 100 = 200 on the left.
    const Vec2 beyond =
        (picture.Size() - view.Size()) / 2.f + (picture.Center() - view.Center()) * direction;
    const bool mayPoint =
        controller.rectScaler->Scale() <= 1 && controller._scalableScroll->IsEnabled();
    // Only the component along the arrow's axis counts; the other one lacks the shift, since
    // direction is 0 there.
    arrow.SetActive(mayPoint && beyond[direction.x != 0 ? 0 : 1] > kHiddenUnits);
  });
}

LevelView& BuildPicture(GameObject& parent, const PlayLook& look) {
  GameObject& picture = parent.AddChild("levelView");
  LevelView& view = look.levelView(picture);
  view.levelImage = picture.Add<Image>();
  view.touchArea = picture.Add<TouchArea>();
  view.itemsContainer = picture.AddChild("itemsContainer");
  return view;
}

HintPanel& BuildSpotlight(GameObject& area, float holeScale) {
  GameObject& object = kit::Group(area, "hintPanel");
  auto& panel = object.Add<HintPanel>();
  auto& fill = object.Add<CutoutImage>();
  fill.SetColor(theme::kDim);
  fill.SetRaycastTarget(false);
  panel.imageFill = fill;
  // The hole follows the same object that the panel moves and sizes as its mask. Enlarging it by
  // scale leaves the panel's own sizes alone: at 1.2, a mask 100 wide cuts a hole 120 wide.
  fill.hole = panel.rectMask = object.AddChild("rectMask");
  panel.rectMask->Rect().SetScale(holeScale);
  panel.buttonHint = object.AddChild("hintItemButton").Add<HintItemButton>();
  return panel;
}

}  // namespace

void BuildPictureArea(GameObject& area, PlayController& controller, const PlayLook& look) {
  area.Add<RectMask>();
  GameObject& viewport = kit::Group(area, "viewport");
  LevelView& view = BuildPicture(viewport, look);

  // In this order, so that the scroll view takes up a frame's zoom before it is drawn.
  viewport.Add<TouchInputController>().touchArea = view.touchArea;
  auto& scaler = viewport.Add<RectScaler>();
  auto& scroll = viewport.Add<ScalableScroll>();
  scroll.content = view.Object();
  // Neither a drag nor a pinch pulls the picture's edge into view.
  scroll.movement = ScrollView::Movement::Clamped;
  scaler.overzoomMinMargin = 0;
  scaler.overzoomMaxMargin = 0.15f;
  scaler.zoomMax = look.zoomMax;
  scaler.rootContainer = viewport;
  scaler.zoomContainer = viewport.AddChild("zoomContainer");
  scaler.target = view.Object();
  scaler._scroll = scroll;

  // These must be set before an arrow's animator first runs, as it uses all three without a check.
  controller.levelView = view;
  controller.rectScaler = scaler;
  controller._scalableScroll = scroll;
  controller.itemPrefab = BuildHiddenItem;
  controller.errorClickPrefab = BuildMissMark;

  BuildEdgeArrow(area, {1, 0}, 0, controller);
  BuildEdgeArrow(area, {0, 1}, 90, controller);
  BuildEdgeArrow(area, {-1, 0}, 180, controller);
  BuildEdgeArrow(area, {0, -1}, 270, controller);
  // Added last, and to the area rather than the viewport, the dimming lies over picture and arrows
  // alike.
  controller.hintPanel = BuildSpotlight(area, look.spotlightScale);
}

}  // namespace lookwell
