#include "studio/scene/scene.h"

namespace lookwell::studio {
namespace {

double MaxTiltRadians(Pose pose, double difficulty) {
  switch (pose) {
    case Pose::Standing: return 0.16 * difficulty;
    case Pose::Lying: return 0.1 + 0.6 * difficulty;
    default: return 0.06 + 0.24 * difficulty;
  }
}

}  // namespace

Scene::Scene(EmojiFont& font, std::string_view seed, Rect bounds, double difficulty,
             double singleShare)
    : bounds(bounds),
      difficulty(difficulty),
      chance(seed),
      palette(Palette::Choose(chance)),
      dealer(font, Chance(std::string(seed) + " objects"), singleShare),
      font(font) {}

Color Scene::Accent() {
  // Never the same twice running, so that neighbouring parts differ.
  const int count = palette.accents.size();
  lastAccent = (lastAccent + 1 + chance.Below(count - 1)) % count;
  return palette.accents[lastAccent];
}

double Scene::ObjectSize() const { return std::lerp(59, 50, difficulty); }

void Scene::Add(Mark mark) {
  mark.order.sequence = nextSequence++;
  marks.push_back(std::move(mark));
}

Object Scene::Offer(const Things& things, Point foot, double size, double maxSize, Pose pose) {
  std::optional<Color> like;
  if (!objects.empty() && chance.Odds(0.6 * difficulty)) {
    const auto distance = [&](const Object& other) { return Length(other.box.At(0.5, 1) - foot); };
    like = dealer.ColorOf(std::ranges::min_element(objects, {}, distance)->emoji);
  }
  const char32_t emoji = dealer.Offer(things, like);
  const Image& picture = font.Picture(emoji);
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

void Scene::Depicts(std::u32string_view emoji) {
  for (char32_t one : emoji) depictedFamilies.insert(FamilyOf(one));
}

bool Scene::IsFree(Rect area) const {
  return std::ranges::none_of(occupied, [&](const Rect& taken) { return taken.Overlap(area) > 0; });
}

bool Scene::HasRoomFor(const Object& object) const {
  const Rect box = object.box;
  for (const Rect& taken : occupied) {
    const bool inFront = box.Bottom() > taken.Bottom() + 8;
    if (!inFront && taken.Overlap(box) > 0.12 * box.w * box.h) return false;
  }
  return std::ranges::none_of(objects, [&](const Object& o) { return o.box.Overlap(box) > 0; });
}

}  // namespace lookwell::studio
