/*
 * Builds the moving parts of play: the items with their burst and mark, the miss mark, the time
 * penalty and the confetti. Nearly all motion is a function of the seconds that an Animator passes
 * in, so the effects keep no state between frames and their random values are drawn once, when
 * they are built. There are two ways to end: the miss mark and the penalty destroy themselves
 * through FadeAway, while burst and confetti stay in place, invisible, and can be activated again.
 * Whoever holds a reference to one of the first kind must drop it in time.
 */
#include "scenes/level/play_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/aspect_fitter.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "play/items/hidden_item_view.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kBurstSeconds = 0.6f;
constexpr int kBurstStars = 8;
constexpr float kMissSeconds = 0.8f;
constexpr float kPenaltySeconds = 1.1f;
constexpr int kConfettiPieces = 48;
constexpr float kConfettiSeconds = 5;
constexpr Color kConfettiColors[] = {theme::kGold, theme::kLeaf,        theme::kRed.face,
                                     theme::kSky,  theme::kPurple.face, theme::kWhite};

// Fades the object over the second half of its life, and destroys it at the end.
void FadeAway(GameObject& object, float lifeSeconds) {
  object.Add<CanvasGroup>();
  object.Add<Animator>([lifeSeconds](GameObject& target, float seconds) {
    // With a life of 0.8 s this gives 1 up to 0.4 s, 0.5 at 0.6 s and 0 at 0.8 s.
    target.Get<CanvasGroup>()->SetAlpha(std::clamp(2 - 2 * seconds / lifeSeconds, 0.f, 1.f));
    if (seconds >= lifeSeconds) target.Destroy();
  });
}

GameObject& BuildFoundMark(GameObject& item) {
  GameObject& mark = kit::Group(item, "foundMark", kit::Fill(Insets::All(-8)));
  mark.SetActive(false);
  GameObject& circle = kit::Group(mark, "circle");
  // Covering at a ratio of 1 makes a square as large as the longer side, so a long, thin item
  // still gets a round mark around all of it.
  circle.Add<AspectFitter>(AspectFitter::Mode::Cover, Vec2(1));
  kit::Shape(circle, "glow", theme::kWhite.WithAlpha(0.45f), kit::kRound);
  kit::Icon(circle, "edge", "glyph_ring", kit::Fill(Insets::All(-4)));
  kit::Icon(circle, "ring", "glyph_ring", kit::Fill(), theme::kGreen.face);
  // A circle that fills its square crosses the diagonal at 0.5 + 0.5 * 0.707, about 0.85 of the
  // side, so the tick sits on the ring's upper right.
  GameObject& tick = kit::Shape(circle, "tick", theme::kGreen.face, kit::kRound,
                                kit::At({0.86f, 0.86f}, {0, 0}, Vec2(54)))
                         .Object();
  kit::Icon(tick, "check", "glyph_check", kit::Sized(Vec2(34)));
  kit::PopIn(mark);
  return mark;
}

GameObject& BuildFoundBurst(GameObject& item) {
  GameObject& burst = kit::Group(item, "foundBurst");
  burst.SetActive(false);
  for (int i = 0; i < kBurstStars; ++i) {
    // The stars are 45 degrees apart. Even ones, which point along the axes, are the large ones,
    // and the diagonal ones between them are small.
    const Vec2 direction(std::cos(kTurn * i / kBurstStars), std::sin(kTurn * i / kBurstStars));
    GameObject& star = kit::Icon(burst, "star", "star", kit::Sized(Vec2(i % 2 ? 44 : 64))).Object();
    star.Add<Animator>([direction](GameObject& target, float seconds) {
      // Held at 1 after the burst's time, where the scale is 0 and the star can't be seen.
      // Halfway, at 0.3 s, it has 0.75 of its size, a quarter turn, and is 152.5 units out.
      const float t = std::min(1.f, seconds / kBurstSeconds);
      target.Rect()
          .SetAnchoredPosition(direction * Lerp(30.f, 170.f, Eased(Ease::OutCubic, t)))
          .SetScale(1 - t * t)
          .SetRotation(180 * t);
    });
  }
  return burst;
}

// A piece's way, in canvas units from the point of the screen that it starts at.
struct Flight {
  Vec2 anchor;
  Vec2 start;
  // Air brakes the throw, and the piece then sinks at a steady speed.
  Vec2 thrown;
  float sinkPerSecond;
};

void BuildConfettiPiece(GameObject& parent, Color color, const Flight& flight) {
  const Vec2 size(Random::Range(20.f, 34.f), Random::Range(14.f, 20.f));
  Image& piece = kit::Shape(parent, "piece", color, 0, kit::At(flight.anchor, flight.start, size));
  const float spin = Random::Range(3.f, 8.f);
  // The copy capture matters for flight: it is a reference to a temporary of the caller's loop,
  // and [=] copies the value behind it. The image is safe to hold by reference, as it belongs to
  // the object being animated.
  piece.Object().Add<Animator>([=, &piece](GameObject& target, float age) {
    const float seconds = std::min(age, kConfettiSeconds);
    const Vec2 drift(24 * std::sin(spin * seconds / 2), -flight.sinkPerSecond * seconds);
    // The throw is half spent after 0.2 s and 97% after 1 s; from then on the sinking and a sway
    // of up to 24 units to either side are all that moves the piece.
    target.Rect()
        .SetAnchoredPosition(flight.start + flight.thrown * (1 - std::exp(-3.5f * seconds)) + drift)
        .SetRotation(40 * spin * seconds)
        .SetScale({1, 0.25f + std::abs(std::cos(spin * seconds))});
    // Opaque for the first four seconds, then fading evenly to nothing in the fifth.
    piece.SetAlpha(std::min(1.f, kConfettiSeconds - seconds));
  });
}

GameObject& BuildConfetti(GameObject& parent, std::string name, Flight (*flightOf)(int piece)) {
  GameObject& confetti = kit::Group(parent, std::move(name));
  confetti.SetActive(false);
  for (int i = 0; i < kConfettiPieces; ++i) {
    // Two pieces in a row share a colour. The cannons take even and odd pieces in turn, so each
    // side fires 24 pieces with four of each of the six colours.
    BuildConfettiPiece(confetti, kConfettiColors[i / 2 % std::size(kConfettiColors)], flightOf(i));
  }
  return confetti;
}

// Sounds the fanfare when its object becomes active.
class Fanfare : public Component {
  void OnEnable() override { AudioController::instance()->PlayAudioWin(); }
};

}  // namespace

HiddenItemView& BuildHiddenItem(GameObject& container) {
  GameObject& item = container.AddChild("item");
  auto& view = item.Add<HiddenItemView>();
  // Burst and mark are added before the image, so they show from behind the item and don't cover
  // it.
  view.foundBurst = BuildFoundBurst(item);
  view.foundMark = BuildFoundMark(item);
  view.image = item.AddChild("image").Add<Image>();
  return view;
}

GameObject& BuildMissMark(GameObject& picture) {
  GameObject& mark = picture.AddChild("missMark");
  GameObject& disc =
      kit::Shape(mark, "disc", theme::kWhite, kit::kRound, kit::Sized(Vec2(104))).Object();
  kit::Icon(disc, "cross", "glyph_cross", kit::Sized(Vec2(60)), theme::kAlert);
  disc.Add<Animator>([](GameObject& target, float seconds) {
    // The swing starts at up to 18 degrees and halves about every tenth of a second.
    const float shake = 18 * std::sin(40 * seconds) * std::exp(-7 * seconds);
    target.Rect().SetScale(Eased(Ease::OutBack, seconds / 0.15f)).SetRotation(shake);
  });
  FadeAway(mark, kMissSeconds);
  return mark;
}

Text& BuildPenaltyText(GameObject& timer) {
  GameObject& pill =
      kit::Shape(timer, "penalty", theme::kAlert, kit::kRound, kit::Sized({160, 84})).Object();
  pill.Add<Animator>([](GameObject& target, float seconds) {
    target.Rect().SetAnchoredPosition(
        {30, Lerp(-70.f, -170.f, Eased(Ease::OutCubic, seconds / kPenaltySeconds))});
  });
  // A second animator on the same pill: this one sets only the alpha and the other only the
  // position, so they don't disturb each other.
  FadeAway(pill, kPenaltySeconds);
  // The caller gets the text to fill in, but it goes with the pill after 1.1 s.
  return kit::Label(pill, "text", "", theme::kButtonTextSize, theme::kWhite);
}

GameObject& BuildFallingConfetti(GameObject& parent, std::string name) {
  return BuildConfetti(parent, std::move(name), [](int) {
    // The random heights above the top edge spread out the arrival: the lowest pieces appear
    // almost at once, while one that starts at 700 and sinks at 280 a second needs about 1.1 s.
    return Flight{.anchor = {Random::Range(0.f, 1.f), 1},
                  .start = {0, Random::Range(30.f, 700.f)},
                  .thrown = {0, -400},
                  .sinkPerSecond = Random::Range(280.f, 460.f)};
  });
}

GameObject& BuildConfettiCannons(GameObject& parent, std::string name) {
  GameObject& confetti = BuildConfetti(parent, std::move(name), [](int piece) {
    const bool isLeft = piece % 2 == 0;
    return Flight{
        .anchor = isLeft ? Anchor::kBottomLeft : Anchor::kBottomRight,
        .start = {0, 0},
        .thrown = {Random::Range(80.f, 760.f) * (isLeft ? 1 : -1), Random::Range(800.f, 1900.f)},
        .sinkPerSecond = Random::Range(240.f, 380.f)};
  });
  // Added while the confetti is already inactive, so that building the screen doesn't sound the
  // fanfare.
  confetti.Add<Fanfare>();
  return confetti;
}

}  // namespace lookwell
