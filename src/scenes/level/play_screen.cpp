/*
 * Lays out the whole game screen: the picture between a top bar with pause button and status, and
 * a bottom bar with the item list and hint button. BuildPlayScreen runs from back to front, since
 * later children lie over earlier ones, and fills in the controls and the controller as it goes.
 * The look decides on timer, offer, strip and list, so some of those handles are set only in some
 * modes. Afterwards ListRoom keeps the list's width in step with the hint button and the offer at
 * each layout.
 */
#include "scenes/level/play_screen.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/device.h"
#include "play/hints/premium_hint.h"
#include "play/items/hidden_list_controller.h"
#include "play/play_controller.h"
#include "play/screens/level_game_screen.h"
#include "play/views/timer_view.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"
#include "scenes/level/hint_button.h"
#include "scenes/level/item_list.h"
#include "scenes/level/picture_area.h"
#include "scenes/level/play_effects.h"
#include "scenes/level/status_views.h"

namespace lookwell {
namespace {

constexpr float kTopBarHeight = 176;
constexpr float kBottomBarHeight = 212;
constexpr Vec2 kProgressBarSize{500, 68};

// Gives the list what the hint button leaves of the bar: nothing while the premium offer is up
// beside the button, and all of it while the tutorial has hidden the button.
class ListRoom : public Component {
 public:
  ListRoom(GameObject& hints, Handle<PremiumHint> offer) : hints(hints), offer(offer) {}

 private:
  void OnLayout() override {
    // The handle is empty in modes without the offer, so it is tested first. An offer shrunk to a
    // scale of 0 counts as gone even while its object is active.
    const bool isOfferUp = offer && offer->Object().IsActive() && offer->Rect().Scale().x > 0;
    // That is 0, 396 or 200 units.
    const float room = !hints->IsActive() ? 0
                       : isOfferUp        ? kHintButtonRoom + kPremiumHintReach
                                          : kHintButtonRoom;
    // The rectangle is touched only when the room changes, not at every layout.
    if (room != right) Rect().Stretch({.right = right = room});
  }

  Handle<GameObject> hints;
  Handle<PremiumHint> offer;
  // Has to match the right inset that the list area is built with, or the first layout could take
  // a stale width for the current one.
  float right = kHintButtonRoom;
};

Text& BuildStatus(GameObject& topBar, PlayController& controller, const PlayLook& look) {
  // Between the pause button and the timer, or else in the middle.
  const float x = look.hasTimer ? -92 : 0;
  // The caption spans 18 to 74 units above the bar's middle and the progress bar 12 above to 56
  // below, which leaves 6 between them.
  Text& caption = kit::Label(topBar, "caption", "", theme::kSmallSize + 4, theme::kWhite,
                             kit::At(Anchor::kCenter, {x, 46}, {420, 56}));
  look.caption(caption.Object());
  controller.progressBar = BuildProgressBar(topBar, look.progressBar,
                                            kit::At(Anchor::kCenter, {x, -22}, kProgressBarSize));
  if (look.hasTimer)
    controller.timer = BuildTimer(topBar, kit::At(Anchor::kRight, {-166, 0}, {276, 100}));
  return caption;
}

// These go on the screen itself and after its body, so the dimming and confetti cover the bars and
// the banner's band too. The blocker comes last and lies over them all.
void BuildWinEffect(GameObject& screen, PlayController& controller) {
  controller.blackBg = kit::Shape(screen, "blackBg", theme::kDim);
  controller.blackBg->Object().SetActive(false);
  controller._topConfetti = BuildFallingConfetti(screen, "_topConfetti");
  controller._bottomConfetti = BuildConfettiCannons(screen, "_bottomConfetti");
  controller.uiBlocker = kit::Blocker(screen, "uiBlocker").Object();
}

}  // namespace

PlayScreenParts BuildPlayScreen(GameObject& screen, PlayControls& controls,
                                PlayController& controller, const PlayLook& look) {
  controls.controller = controller;
  GameObject& body = kit::AboveBanner(screen, "body");
  GameObject& pictureArea =
      kit::Group(body, "pictureArea",
                 kit::Fill({.top = kTopBarHeight, .bottom = kBottomBarHeight + look.stripHeight}));
  BuildPictureArea(pictureArea, controller, look);
  // Stands directly on the bottom bar, in the gap that the picture's bottom inset leaves for it;
  // by default it has no height.
  GameObject& strip = kit::Group(body, "strip", kit::Bottom(look.stripHeight, kBottomBarHeight));

  GameObject& bottomBar =
      kit::Shape(body, "bottomBar", theme::kCream, 0, kit::Bottom(kBottomBarHeight)).Object();
  GameObject& listArea = kit::Group(bottomBar, "listView", kit::Fill({.right = kHintButtonRoom}));
  controller.listView = look.itemList ? look.itemList(listArea) : BuildItemList(listArea);
  GameObject& hints = BuildHintButton(bottomBar, controls, look);
  // Must follow BuildHintButton, which makes the group and sets the offer that are passed here.
  listArea.Add<ListRoom>(hints, controls.premiumHint);

  GameObject& topBar =
      kit::Gradient(body, "topBar", theme::kDeepSky, theme::kBlue.lip, kit::Top(kTopBarHeight))
          .Object();
  controls.buttonPause =
      kit::MakeButton(topBar, "buttonPause", {.tone = theme::kPlain, .icon = "glyph_pause"},
                      kit::At(Anchor::kLeft, {90, 0}, {124, 132}));
  Text& caption = BuildStatus(topBar, controller, look);
  // In other builds the controls' handle to this button is not set here.
  if (Device::Current().isDevelopmentBuild) {
    controls.debugLevelPanelBtn =
        kit::MakeButton(topBar, "debugLevelPanelBtn", {.tone = theme::kRed, .icon = "glyph_right"},
                        kit::At(Anchor::kTopLeft, {210, -38}, {90, 64}));
  }

  BuildWinEffect(screen, controller);
  return {topBar, caption, pictureArea, strip, bottomBar, hints};
}

}  // namespace lookwell
