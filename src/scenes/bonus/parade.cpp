/*
 * Builds the lane in which a row of animals walks to a flag. The animals are children of one
 * strip, and the controller moves that strip, so they need no travel of their own. Their steps are
 * worked out from the strip's position. The speed comes from the level's time limit, so changing
 * the limit changes the pace as well.
 */
#include "scenes/bonus/parade.h"

#include <cmath>

#include "bonus/classic/bonus_game_controller.h"
#include "bonus/classic/bonus_level_game_controller.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/rect_mask.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/theme.h"

namespace lookwell {
namespace {

using Strip = BonusLevelGameController;

// Two seconds more than the limit, so the leader is still short of the end when time runs out.
constexpr float kWalkSeconds = BonusGameController::kTimeLimitSeconds + 2;
constexpr float kStartX = 94;
// The end in lane units: the controller's end value scaled by the same factor that turns its start
// value into 94.
constexpr float kEndX = kStartX * Strip::endValueI / Strip::startValue;
// Where the leader is in the strip, so that its way lies about the lane's middle.
constexpr float kLeaderX = 316;
// The leader stands 316 into the strip, so it finishes at kEndX + 316, and the flag is 72 to the
// left of that.
constexpr float kFlagX = kEndX + kLeaderX - 72;

constexpr float kGrassHeight = 26;
constexpr float kWalkerSize = 78;
constexpr float kWalkerSpacing = 92;
constexpr float kStrideUnits = 4.5f;
// Enough of them, repeated, to fill the widest lane.
constexpr int kWalkerCount = 14;
constexpr const char* kWalkers[] = {"snail", "turtle",  "duck", "hedgehog",
                                    "sheep", "rooster", "pig"};

constexpr Color kHaze = Color::Rgb(214, 238, 255);
constexpr Color kLowSky = Color::Rgb(160, 212, 252);

// The point on the grass where something stands.
kit::Spot OnGrass(float x, Vec2 size) {
  // Half the grass plus half the thing's own height: 13 + 39 = 52 for a walker of 78. Things of
  // any size thus share one foot line, halfway up the grass.
  return kit::At(Anchor::kBottom, {x, kGrassHeight / 2 + size.y / 2}, size);
}

// Its steps follow the strip's travel, so it rests whenever that does.
void BuildWalker(GameObject& strip, int place) {
  GameObject& spot =
      kit::Group(strip, "walker", OnGrass(kLeaderX + place * kWalkerSpacing, Vec2(kWalkerSize)));
  // The kinds repeat after seven, so place 7 is a snail again.
  Image& animal = kit::Icon(spot, "animal", kWalkers[place % std::size(kWalkers)], kit::Fill());
  animal.Object().Add<Animator>([&strip, place](GameObject& target, float) {
    // The sine changes sign about every 4.7 units of travel, which makes one hop of up to 5 units
    // and a tilt of up to 4 to one side, then to the other. The place shifts the phase so that
    // neighbours do not step together.
    const float step = std::sin(strip.Rect().AnchoredPosition().x / kStrideUnits * 3 + place * 2);
    target.Rect().SetAnchoredPosition({0, 5 * std::abs(step)}).SetRotation(4 * step);
  });
}

}  // namespace

BonusLevelGameController& BuildParade(GameObject& lane) {
  lane.Add<RectMask>();
  kit::Gradient(lane, "sky", kLowSky, kHaze);
  kit::Shape(lane, "edge", theme::kWhite, 0, kit::Top(6));
  kit::Shape(lane, "grass", theme::kLeaf, 0, kit::Bottom(kGrassHeight));
  // Dots every 40 units, from just right of the flag to short of the leader's starting point at 94
  // + 316 = 410.
  for (float x = kFlagX + 50; x < kStartX + kLeaderX; x += 40) {
    kit::Shape(lane, "trail", theme::kCream, kit::kRound,
               kit::At(Anchor::kBottom, {x, kGrassHeight / 2}, {18, 7}));
  }
  kit::Icon(lane, "flag", "flag", OnGrass(kFlagX, Vec2(80)));

  GameObject& strip =
      kit::Group(lane, "Container", kit::At(Anchor::kCenter, {kStartX, 0}, {0, kParadeHeight}));
  for (int place = 0; place < kWalkerCount; ++place) BuildWalker(strip, place);

  auto& controller = lane.Add<Strip>();
  controller.Container = strip;
  controller.speed = (Strip::startValue - Strip::endValueI) / kWalkSeconds;
  return controller;
}

}  // namespace lookwell
