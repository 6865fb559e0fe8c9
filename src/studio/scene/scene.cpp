/*
 * Collects the marks and objects of a picture and chooses objects to suit what is already there.
 * Offering an object records nothing, so a caller may test it for room and drop it; adding it sets
 * its depth and counts it as dealt. Marks and objects are numbered in one sequence, which settles
 * the painting order at equal depth.
 */
#include "studio/scene/scene.h"

namespace lookwell::studio {
namespace {

constexpr double kNearby = 320;

// Standing objects are upright at difficulty 0 and lean up to 0.16 radians at 1, while lying ones
// go from 0.1 to 0.7.
double MaxTiltRadians(Pose pose, double difficulty) {
  switch (pose) {
    case Pose::Standing: return 0.16 * difficulty;
    case Pose::Lying: return 0.1 + 0.6 * difficulty;
    default: return 0.06 + 0.24 * difficulty;
  }
}

}  // namespace

// `chance` must be declared before `palette`, which draws from it. The dealer has a sequence of
// its own, so its draws do not shift those of the drawing.
Scene::Scene(EmojiFont& font, std::string_view seed, Rect bounds, double difficulty)
    : bounds(bounds),
      difficulty(difficulty),
      chance(seed),
      palette(Palette::Choose(chance)),
      dealer(font, Chance(std::string(seed) + " objects")),
      font(font) {}

Color Scene::Accent() {
  // Never the same twice running, so that neighbouring parts differ.
  const int count = palette.accents.size();
  // Steps on by 1 to 4 places among the five accents: from 3, a draw of 2 gives (3 + 1 + 2) % 5 =
  // 1.
  lastAccent = (lastAccent + 1 + chance.Below(count - 1)) % count;
  return palette.accents[lastAccent];
}

void Scene::Add(Mark mark) {
  mark.order.sequence = nextSequence++;
  marks.push_back(std::move(mark));
}

char32_t Scene::Deal(const Things& things, Point foot) {
  std::optional<Color> like;
  if (!objects.empty() && chance.Odds(0.6 * difficulty)) {
    const auto distance = [&](const Object& other) { return Length(other.box.At(0.5, 1) - foot); };
    like = dealer.ColorOf(std::ranges::min_element(objects, {}, distance)->emoji);
  }
  std::u32string nearby;
  for (const Object& other : objects) {
    if (Length(other.box.At(0.5, 1) - foot) < kNearby) nearby += other.emoji;
  }
  return dealer.Offer(things, nearby, like);
}

Object Scene::Offer(const Things& things, Point foot, double size, double maxSize, Pose pose) {
  const char32_t emoji = Deal(things, foot);
  const Image& picture = font.Picture(emoji);
  // This is the longer side of the box: a picture of 100 by 50 with a side of 60 becomes 60 by 30.
  const double side = std::min(maxSize, size * RelativeSize(emoji) * chance.Between(0.93, 1.07));
  const double scale = side / std::max(picture.Width(), picture.Height());
  return {.emoji = emoji,
          .box = Rect::Standing(foot, picture.Width() * scale, picture.Height() * scale),
          .pose = pose,
          .tiltRadians = chance.Within(MaxTiltRadians(pose, difficulty)),
          .mirrored = MayMirror(emoji) && chance.Odds(0.5)};
}

void Scene::Add(Object object, double depth) {
  object.order = {depth, nextSequence++};
  dealer.Count(object.emoji);
  objects.push_back(object);
}

void Scene::Recast(Object& object, char32_t emoji) {
  const double size = std::min(std::max(object.box.w, object.box.h), kObjectSize);
  const Order order = object.order;
  // A single emoji leaves the dealer no choice. The size is also the cap, so the newcomer's longer
  // side never exceeds the old one's.
  object = Offer(std::u32string(1, emoji), object.box.At(0.5, 1), size, size, object.pose);
  object.order = order;
}

void Scene::Depicts(std::u32string_view emoji) {
  for (char32_t one : emoji) depictedFamilies.insert(FamilyOf(one));
}

bool Scene::IsFree(Rect area) const { return !OverlapsAny(area, occupied); }

bool Scene::CrossesPath(Rect area) const { return OverlapsAny(area, paths); }

double Scene::DistanceToOccupied(Point point) const {
  // With nothing occupied the answer is the scene's width, and for a point inside an occupied area
  // it is 0.
  double least = bounds.w;
  for (const Rect& taken : occupied) {
    const Point nearest{std::clamp(point.x, taken.x, taken.Right()),
                        std::clamp(point.y, taken.y, taken.Bottom())};
    least = std::min(least, Length(nearest - point));
  }
  return least;
}

bool Scene::HasRoomFor(const Object& object) const {
  const Rect box = object.box;
  for (const Rect& taken : occupied) {
    const bool inFront = box.Bottom() > taken.Bottom() + 8;
    // With its foot at the top edge of a prop, it would seem to stand on it.
    if (taken.Inset(0, -8).Contains(box.At(0.5, 1))) return false;
    // A box of 60 by 60 may overlap a prop behind it by 1620 square units, but any other by only
    // 540. Each prop is judged alone.
    if (taken.Overlap(box) > (inFront ? 0.45 : 0.15) * box.w * box.h) return false;
  }
  return std::ranges::none_of(objects, [&](const Object& o) { return o.box.Overlap(box) > 0; });
}

}  // namespace lookwell::studio
