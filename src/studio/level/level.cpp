#include "studio/level/level.h"

#include <stdexcept>

#include "studio/themes/themes.h"

namespace lookwell::studio {
namespace {

// The part of the game's canvas that shows a level before any zooming.
constexpr Rect kPlayArea{0, 0, 1080, 1380};
constexpr double kMinTapCanvasUnits = 70.4;
constexpr double kMinVisibleShare = 0.93;
constexpr double kMinDistinctShare = 0.55;
constexpr size_t kMinObjects = 150;
constexpr int kMaxAttempts = 40;
constexpr char32_t kTakenAway = 0;

bool RestsOnSomething(const Object& object) {
  return object.pose == Pose::Standing || object.pose == Pose::Lying;
}

// How far the object's colour is from that of the two nearest objects, on average.
double Oddness(Scene& scene, const Object& object) {
  std::vector<std::pair<double, char32_t>> nearest;
  for (const Object& other : scene.objects) {
    if (other.order == object.order) continue;
    nearest.emplace_back(Length(other.box.Centre() - object.box.Centre()), other.emoji);
  }
  std::ranges::partial_sort(nearest, nearest.begin() + 2);
  const Color color = scene.dealer.ColorOf(object.emoji);
  return (Distance(color, scene.dealer.ColorOf(nearest[0].second)) +
          Distance(color, scene.dealer.ColorOf(nearest[1].second))) /
         2;
}

// Higher for what catches the eye; the objects of a picture span about 1.
double Ease(Scene& scene, const Cutout& cutout) {
  return std::min(1.3 * cutout.bulk / kObjectSize, 1.3) + 0.5 * cutout.distinctShare +
         2 * Oddness(scene, cutout.object) - std::abs(cutout.object.tiltRadians);
}

// Takes up to `count` fair cutouts that suit the difficulty and are spread over the picture.
std::vector<Cutout> ChooseItems(Scene& scene, Painting& painting, size_t count) {
  constexpr double kMinBulk = 24;
  constexpr size_t kOpeners = 2;
  constexpr size_t kCrowdedCount = 50;
  const Rect frame{0, 0, 1.0 * painting.picture.Width(), 1.0 * painting.picture.Height()};
  const Rect middle = frame.Inset(frame.w * 0.22, frame.h * 0.22);
  const double evenSpacing = std::sqrt(frame.w * frame.h / count);

  struct Candidate {
    Cutout* cutout;
    double ease;
    double spacing;
  };
  std::vector<Candidate> candidates;
  for (Cutout& cutout : painting.cutouts) {
    if (cutout.visibleShare >= kMinVisibleShare && cutout.distinctShare >= kMinDistinctShare &&
        cutout.bulk >= kMinBulk) {
      candidates.push_back({&cutout, Ease(scene, cutout), evenSpacing});
    }
  }
  const bool crowded = count >= kCrowdedCount;
  const auto clash = [](const Candidate& a, const Candidate& b) {
    return a.cutout->tapArea.Overlap(b.cutout->tapArea) > 0;
  };
  std::vector<Cutout> items;
  while (items.size() < count && !candidates.empty()) {
    const auto merit = [&](const Candidate& c) {
      const double spread = 1.5 * c.spacing / evenSpacing;
      // The tutorial points at the first two items and zooms in on the second.
      if (items.size() < kOpeners)
        return c.ease + c.cutout->bulk / 20 + spread + 10 * middle.Contains(c.cutout->tapArea);
      // A long list fits only if each item shuts out as few others as can be.
      if (crowded)
        return -1.0 * std::ranges::count_if(
                          candidates, [&](const Candidate& other) { return clash(c, other); });
      return 2 * c.ease * (1 - 2 * scene.difficulty) + spread;
    };
    const Candidate best = *std::ranges::max_element(candidates, {}, merit);
    std::erase_if(candidates, [&](const Candidate& c) { return clash(c, best); });
    for (Candidate& c : candidates) {
      c.spacing =
          std::min(c.spacing, Length(c.cutout->tapArea.Centre() - best.cutout->tapArea.Centre()));
    }
    items.push_back(std::move(*best.cutout));
  }
  return items;
}

Level ListObjects(Scene& scene, EmojiFont& font, const Recipe& recipe,
                  const std::function<bool(const Object&)>& listable) {
  const double pixelsPerCanvasUnit = recipe.large ? 2.4 : 1.5;
  const double pixelsPerUnit = pixelsPerCanvasUnit * kPlayArea.w / scene.bounds.w;
  Painting painting = PaintScene(scene, font, pixelsPerUnit,
                                 std::ceil(kMinTapCanvasUnits * pixelsPerCanvasUnit), listable);
  std::vector<Cutout> items = ChooseItems(scene, painting, recipe.itemCount);
  return {std::move(painting.picture), std::move(items), scene.objects, pixelsPerUnit};
}

// Makes the object the only one of its family, by taking away its one twin or else by recasting it
// as something that the picture lacks.
bool MakeSingle(Scene& scene, Object& object, std::map<char32_t, int>& appearances) {
  const char32_t family = FamilyOf(object.emoji);
  if (appearances[family] == 2) {
    const auto twin = std::ranges::find_if(scene.objects, [&](const Object& other) {
      return &other != &object && FamilyOf(other.emoji) == family;
    });
    if (twin != scene.objects.end() && RestsOnSomething(*twin)) {
      twin->emoji = kTakenAway;
      --appearances[family];
      return true;
    }
  }
  const bool floats = object.pose == Pose::Floating;
  if (!floats && !RestsOnSomething(object)) return false;
  std::u32string unseen =
      (floats ? Things(kFlotsam)
              : kToys + kOrnaments + kStationery + kAccessories + kTools + kInstruments + kShoes +
                    kSports + kCrawlers + kFruit + kSweets + kPantry + kCurios)
          .emoji;
  std::erase_if(unseen, [&](char32_t emoji) { return appearances[FamilyOf(emoji)] > 0; });
  if (unseen.empty()) return false;
  scene.Recast(object, scene.chance.Pick(unseen));
  --appearances[family];
  ++appearances[FamilyOf(object.emoji)];
  return true;
}

// Makes up to `count` more singles, each clear of the others and of the items' tap areas.
void FillGaps(Scene& scene, const Level& level, std::map<char32_t, int> appearances, int count) {
  const double side = kMinTapCanvasUnits * scene.bounds.w / kPlayArea.w * level.pixelsPerUnit + 4;
  const Rect frame{0, 0, 1.0 * level.background.Width(), 1.0 * level.background.Height()};
  std::vector<Rect> taken;
  for (const Cutout& item : level.items) taken.push_back(item.tapArea);
  for (Object& object : scene.objects) {
    const Rect tapArea = Rect::Around(object.box.Centre() * level.pixelsPerUnit, side, side);
    if (object.emoji == kTakenAway || !frame.Contains(tapArea) || OverlapsAny(tapArea, taken))
      continue;
    if (!MakeSingle(scene, object, appearances)) continue;
    taken.push_back(tapArea);
    if (--count == 0) break;
  }
  std::erase_if(scene.objects, [](const Object& object) { return object.emoji == kTakenAway; });
}

// The dealer leaves too few singles for a long list, so further passes make more where there is
// room.
Level ListSingles(Scene& scene, EmojiFont& font, const Recipe& recipe) {
  constexpr int kMaxPasses = 4;
  for (int pass = 1;; ++pass) {
    std::map<char32_t, int> appearances;
    for (const Object& object : scene.objects) ++appearances[FamilyOf(object.emoji)];
    for (char32_t family : scene.depictedFamilies) ++appearances[family];
    Level level = ListObjects(scene, font, recipe, [&](const Object& object) {
      return appearances[FamilyOf(object.emoji)] == 1;
    });
    const int missing = recipe.itemCount - std::ssize(level.items);
    if (missing == 0 || pass == kMaxPasses) return level;
    // Not all of them will turn out fair.
    FillGaps(scene, level, appearances, missing * 3 / 2 + 4);
  }
}

// Tries copies in more places than needed, then gives the spare places back to their objects.
Level ListCopies(Scene& scene, EmojiFont& font, const Recipe& recipe) {
  constexpr double kTrialShare = 0.45;
  const char32_t emoji = recipe.copiesOf;
  const auto isCopy = [&](const Object& object) { return object.emoji == emoji; };
  std::erase_if(scene.objects,
                [&](const Object& o) { return FamilyOf(o.emoji) == FamilyOf(emoji); });
  const std::vector<Object> staged = scene.objects;
  for (Object& object : scene.objects) {
    if (RestsOnSomething(object) && scene.chance.Odds(kTrialShare)) scene.Recast(object, emoji);
  }
  const Level trial = ListObjects(scene, font, recipe, isCopy);
  scene.objects = staged;
  for (const Cutout& item : trial.items) {
    *std::ranges::find(scene.objects, item.object.order, &Object::order) = item.object;
  }
  return ListObjects(scene, font, recipe, isCopy);
}

}  // namespace

Level MakeLevel(const Recipe& recipe, EmojiFont& font) {
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    // A harder level shows more of its place, so there is more in it and all of it is smaller. So
    // does each new attempt, by a little.
    const double span =
        (recipe.large ? 1.7 : std::lerp(1.12, 1.3, recipe.difficulty)) + 0.01 * attempt;
    const Rect bounds{0, 0, kPlayArea.w * span, kPlayArea.h * span};
    Scene scene(font, recipe.seed + "#" + std::to_string(attempt), bounds, recipe.difficulty);
    if (recipe.copiesOf) scene.dealer.Withhold(recipe.copiesOf);
    recipe.theme->stage(scene);
    if (scene.depictedFamilies.contains(FamilyOf(recipe.copiesOf))) continue;
    if (scene.objects.size() < kMinObjects) continue;
    Level level = (recipe.copiesOf ? ListCopies : ListSingles)(scene, font, recipe);
    if (std::ssize(level.items) == recipe.itemCount && level.objects.size() >= kMinObjects)
      return level;
  }
  throw std::runtime_error("The theme " + std::string(recipe.theme->name) +
                           " has too few fair objects for " + recipe.seed);
}

}  // namespace lookwell::studio
