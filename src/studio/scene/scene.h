#pragma once

#include <memory>
#include <set>
#include <vector>

#include "studio/drawing/pen.h"
#include "studio/scene/dealer.h"
#include "studio/scene/palette.h"

namespace lookwell::studio {

// The size of an ordinary object at full scale.
inline constexpr double kObjectSize = 60;

// How an object rests, which decides its shadow and how far it may tilt.
enum class Pose { Standing, Lying, Floating, Hanging, Flying };

// Where a stroke or an object comes in the painting: by depth, then in the order of adding.
struct Order {
  double depth = 0;
  int sequence = 0;

  auto operator<=>(const Order&) const = default;
};

// One filled shape, or a stroked one when it has a width.
struct Mark {
  Shape shape;
  Paint paint;
  double width = 0;
  std::shared_ptr<const Shape> clip;
  Order order;
};

struct Object {
  char32_t emoji = 0;
  Rect box;
  Pose pose = Pose::Standing;
  double tiltRadians = 0;
  bool mirrored = false;
  Order order;
};

// A picture before it is painted: what a theme has drawn and put down, in units of its own.
class Scene {
 public:
  // Depths below that of anything standing, whose depth is the y of its foot.
  static constexpr double kBackdropDepth = -3;
  static constexpr double kRugDepth = -2;
  static constexpr double kShadowDepth = -1;

  // `difficulty` runs from 0 to 1.
  Scene(EmojiFont& font, std::string_view seed, Rect bounds, double difficulty);

  Color Accent();

  void Add(Mark mark);
  // Chooses an object for the place and sizes it to no more than `maxSize`, but does not add it.
  Object Offer(const Things& things, Point foot, double size, double maxSize, Pose pose);
  void Add(Object object, double depth);
  // Puts another emoji in the place of one of the objects.
  void Recast(Object& object, char32_t emoji);
  // Notes that a drawing looks like these emoji, which keeps them off the list.
  void Depicts(std::u32string_view emoji);

  // Keeps furniture and loose objects out of the area.
  void Occupy(Rect area) { occupied.push_back(area); }
  bool IsFree(Rect area) const;
  // Notes a stretch of path, which large pieces keep off.
  void AddPath(Rect area) { paths.push_back(area); }
  bool CrossesPath(Rect area) const;
  double DistanceToOccupied(Point point) const;
  // Whether a loose object there would be in sight and hide no other.
  bool HasRoomFor(const Object& object) const;

  const Rect bounds;
  const double difficulty;
  Chance chance;
  Palette palette;
  Dealer dealer;
  std::vector<Mark> marks;
  std::vector<Object> objects;
  std::set<char32_t> depictedFamilies;

 private:
  char32_t Deal(const Things& things, Point foot);

  EmojiFont& font;
  std::vector<Rect> occupied;
  std::vector<Rect> paths;
  int nextSequence = 0;
  int lastAccent = 0;
};

}  // namespace lookwell::studio
