/*
 * Builds the first level's tutorial: two tapping hands and one pinching pair, each with an
 * instruction sign. A pointer object carries both the animated hands and the sign; moving the
 * pointer moves the hands, while Follower puts the sign back over the top bar at layout. The
 * animations are pure functions of the elapsed seconds, so they keep no state between calls.
 */
#include "scenes/normal/tutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/text_layout.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "localization/keys.h"
#include "play/normal/first_level_tutorial.h"
#include "play/screens/level_game_screen.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"

namespace lookwell {
namespace {

constexpr float kHandSize = 200;
// Where the icon's fingertip is.
constexpr Vec2 kFingertip{0.44f, 0.97f};
constexpr float kSignMargin = 16;
constexpr Insets kSignPadding{32, 14, 32, 14};
// Beyond any instruction's lines.
constexpr float kUnboundedHeight = 10000;
constexpr float kTapSeconds = 1.2f;
constexpr float kPinchSeconds = 1.5f;

// Keeps the sign over another object, nearly as large, wherever its parent goes. Where the text
// needs more lines than that leaves room for at its full size, the sign hangs lower.
class Follower : public Component {
 public:
  Follower(GameObject& leader, Text& text) : leader(leader), text(text) {}

 private:
  void OnLayout() override {
    // The margin is taken off on both sides: a bar 140 high leaves room for a sign of 140 - 2 * 16
    // = 108.
    const Vec2 room = leader->Rect().Size() - 2 * kSignMargin;
    const float textWidth = room.x - kSignPadding.left - kSignPadding.right;
    // Measured at full font size and without a height limit, so the result is the height the text
    // wants, not one cut to the bar.
    const Vec2 lines = LayOutText({.text = text->GetText(),
                                   .font = text->GetFont(),
                                   .fontSize = text->FontSize(),
                                   .room = {textWidth, kUnboundedHeight}})
                           .Size();
    const float height = std::max(room.y, lines.y + kSignPadding.top + kSignPadding.bottom);
    Rect().SetSizeDelta({room.x, height});
    // Half of the extra height moves the middle down, so the top edge stays where it was. With
    // room for 108 and lines of 100, the height is 100 + 28 = 128 and the sign sinks by 10.
    const Vec2 place = leader->Rect().WorldPosition() - Vec2(0, (height - room.y) / 2);
    // Rounding must not count as a change, which would be laid out again.
    if (Length(place - Rect().WorldPosition()) > 0.01f) Rect().SetWorldPosition(place);
  }

  Handle<GameObject> leader;
  Handle<Text> text;
};

// Its fingertip is on its parent's middle.
GameObject& BuildHand(GameObject& parent) {
  GameObject& hand = kit::Icon(parent, "hand", "hand", kit::Sized(Vec2(kHandSize))).Object();
  hand.Rect().SetPivot(kFingertip);
  return hand;
}

// A pointer, which the tutorial keeps on an item, with an instruction that stays in the top bar.
GameObject& BuildPointer(GameObject& tutorial, std::string name, std::string key,
                         GameObject& topBar) {
  GameObject& pointer = tutorial.AddChild(std::move(name));
  // The size of zero is only a start; Follower sets the real one at the first layout.
  GameObject& sign =
      kit::Panel(pointer, "instruction", theme::kCream, theme::kSand, 44, kit::Sized(Vec2(0)));
  Text& text = kit::KeyLabel(sign, "text", std::move(key), theme::kButtonTextSize, theme::kInk,
                             kit::Fill(kSignPadding));
  sign.Add<Follower>(topBar, text);
  return pointer;
}

GameObject& BuildTapPointer(GameObject& tutorial, std::string name, std::string key,
                            GameObject& topBar) {
  GameObject& pointer = BuildPointer(tutorial, std::move(name), std::move(key), topBar);
  Image& ripple = kit::Icon(pointer, "ripple", "glyph_ring", kit::Sized(Vec2(220)), theme::kGold);
  GameObject& arm = pointer.AddChild("arm");
  GameObject& hand = BuildHand(arm);
  // The arm turns about the item and the hand moves along the arm, so the same motion serves both
  // sides of the screen.
  arm.Add<Animator>([&hand, &ripple](GameObject& target, float seconds) {
    // From the side of the screen's middle, where there is room for it.
    target.Rect().SetRotation(target.Rect().WorldPosition().x > 0 ? -35 : 35);
    const float t = std::fmod(seconds / kTapSeconds, 1.f);
    // Lift runs from 1 through 0 at t = 0.5 and back to 1, so the finger touches down in the
    // middle of each cycle, 0.6 seconds in.
    const float lift = Eased(Ease::InOutSine, std::abs(2 * t - 1));
    // The pivot is the fingertip, so scaling does not shift the point of touch. The offset goes
    // from -80 when raised to -30 at the touch.
    hand.Rect().SetAnchoredPosition({0, -30 - 50 * lift}).SetScale(0.9f + 0.1f * lift);
    // Zero until the touch at t = 0.5, then up to 1. At t = 0.75 it is 0.5, which gives the ripple
    // a scale of 0.85 and half its alpha.
    const float spread = std::max(0.f, 2 * t - 1);
    ripple.Rect().SetScale(0.5f + 0.7f * spread);
    ripple.SetAlpha(spread > 0 ? 1 - spread : 0);
  });
  return pointer;
}

GameObject& BuildPinchPointer(GameObject& tutorial, GameObject& topBar) {
  GameObject& pointer = BuildPointer(tutorial, "zoomArm", Keys::tutorial_temp_key2, topBar);
  // The angles lie 180 degrees apart, so the same downward motion in each arm drives the two
  // fingers away from each other.
  for (const float degrees : {50.f, 230.f}) {
    GameObject& arm = pointer.AddChild("arm");
    arm.Rect().SetRotation(degrees);
    GameObject& finger =
        kit::Shape(arm, "touch", theme::kGold.WithAlpha(0.8f), kit::kRound, kit::Sized(Vec2(76)))
            .Object();
    BuildHand(finger);
    // Sits on the finger, the parent of the hand, so that the touch mark and the hand fade
    // together.
    auto& fade = finger.Add<CanvasGroup>();
    finger.Add<Animator>([&fade](GameObject& target, float seconds) {
      const float t = std::fmod(seconds / kPinchSeconds, 1.f);
      // Each finger goes from 44 to 170 units off the middle, so the gap between them widens from
      // 88 to 340.
      target.Rect().SetAnchoredPosition({0, -Lerp(44.f, 170.f, Eased(Ease::InOutSine, t))});
      // Full between t = 1/8 and 7/8 and zero at both ends, which hides the jump back to the
      // start.
      fade.SetAlpha(std::min(1.f, 8 * std::min(t, 1 - t)));
    });
  }
  return pointer;
}

}  // namespace

FirstLevelTutorial& BuildTutorial(const PlayScreenParts& screen, PlayControls& controls) {
  GameObject& object = kit::Group(*screen.topBar.Parent(), "_firstLevelTutorial");
  // Switched off before anything is added, so no hand or sign shows until this object is
  // activated.
  object.SetActive(false);
  auto& tutorial = object.Add<FirstLevelTutorial>();
  tutorial.firstPointTap =
      BuildTapPointer(object, "firstPointTap", Keys::tutorial_temp_key1, screen.topBar);
  tutorial.zoomArm = BuildPinchPointer(object, screen.topBar);
  tutorial.secondPointTap =
      BuildTapPointer(object, "secondPointTap", Keys::tutorial_temp_key3, screen.topBar);
  // The field named _backButton gets the pause button of the controls.
  tutorial._backButton = controls.buttonPause->Object();
  tutorial._hintButton = screen.hints;
  return tutorial;
}

}  // namespace lookwell
