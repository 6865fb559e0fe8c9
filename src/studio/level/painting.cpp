/*
 * Paints a scene and measures how well each wanted object can be seen in it. PaintScene merges
 * marks and objects by their order and keeps a copy of the picture from just before and just after
 * each cutout is painted. Judge runs when the picture is finished, because anything painted later
 * may still cover an object. Scene units become pixels through pixelsPerUnit; sprites, tap areas
 * and snapshots are in pixels.
 */
#include "studio/level/painting.h"

#include <cstring>

namespace lookwell::studio {
namespace {

// Colour distances: what tells two things apart at a glance, and what counts as painted over.
constexpr double kDistinct = 0.16;
constexpr double kCovered = 0.05;

// The top byte is the alpha. A limit of 250 out of 255 leaves out the soft edges of a sprite.
bool IsOpaque(uint32_t pixel) { return pixel >> 24 >= 250; }

template <class Visit>
void ForEachPixel(const Image& image, Visit visit) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) visit(x, y);
  }
}

// Expects an area in whole pixels that lies inside the picture, as nothing is checked here.
// PixelsAround provides the first and the frame test in PaintScene the second.
Image Copy(const Image& picture, Rect area) {
  Image copy(area.w, area.h);
  for (int y = 0; y < copy.Height(); ++y) {
    std::memcpy(copy.Row(y), picture.Row(area.y + y) + static_cast<int>(area.x),
                copy.Width() * sizeof(uint32_t));
  }
  return copy;
}

void PaintMark(Pen& pen, const Mark& mark) {
  const auto paint = [&] {
    if (mark.width > 0) {
      pen.Stroke(mark.shape, mark.paint, mark.width);
    } else {
      pen.Fill(mark.shape, mark.paint);
    }
  };
  if (mark.clip) {
    pen.Clipped(*mark.clip, paint);
  } else {
    paint();
  }
}

// The shadow or the ripples that tie an object to what it rests on.
void PaintFooting(Pen& pen, const Object& object) {
  const Rect box = object.box;
  // Painted before the object, which therefore covers part of its own footing. Poses other than
  // these two get none.
  if (object.pose == Pose::Standing) {
    pen.Fill(Oval(box.At(0.5, 0.97), box.w * 0.46, 2 + box.w * 0.06), kInk.Faded(0.2));
  } else if (object.pose == Pose::Floating) {
    const Point waterline = box.At(0.5, 0.86);
    pen.Fill(Oval(waterline, box.w * 0.56, box.w * 0.15), Color(0x0b4f8f).Faded(0.25));
    pen.Stroke(Oval(waterline, box.w * 0.62, box.w * 0.17), kWhite.Faded(0.6), 2.2);
    pen.Stroke(Shape().Arc(waterline, box.w * 0.8, box.w * 0.26, 0.3, 2.6), kWhite.Faded(0.3), 1.6);
  }
}

// Whole pixels around the tilted object.
Rect PixelsAround(const Object& object, double pixelsPerUnit, int minSide) {
  // The upright box that holds a tilted one. A box of 40 by 20, tilted by 30 degrees at 2 pixels
  // per unit, needs (34.6 + 10) * 2 = 89.3, so 90 + 2 = 92 pixels across. Only the sine loses its
  // sign, so the formula is for tilts of up to a quarter turn.
  const double cos = std::cos(object.tiltRadians), sin = std::abs(std::sin(object.tiltRadians));
  const auto side = [&](double along, double across) {
    return std::max<double>(minSide, std::ceil((along * cos + across * sin) * pixelsPerUnit) + 2);
  };
  const Rect box = object.box;
  const Rect area =
      Rect::Around(box.Centre() * pixelsPerUnit, side(box.w, box.h), side(box.h, box.w));
  return {std::round(area.x), std::round(area.y), area.w, area.h};
}

Image PaintSprite(const Object& object, const Image& emoji, Rect area, double pixelsPerUnit) {
  Image sprite(area.w, area.h);
  Pen pen(sprite);
  // The origin moves to the middle of the sprite, so the object tilts and mirrors about its own
  // centre.
  pen.Placed({area.w / 2, area.h / 2}, pixelsPerUnit, object.tiltRadians, [&] {
    const auto draw = [&] { pen.Draw(emoji, Rect::Around({}, object.box.w, object.box.h)); };
    if (object.mirrored) {
      pen.Mirrored(0, draw);
    } else {
      draw();
    }
  });
  return sprite;
}

// The cutout's part of the picture just before and just after the object was painted.
struct Snapshots {
  Image before;
  Image after;
};

// Compares the snapshots with the finished picture.
void Judge(Cutout& cutout, const Snapshots& snapshots, const Image& picture, double pixelsPerUnit) {
  const Image finished = Copy(picture, cutout.tapArea);
  Image& sprite = cutout.sprite;
  Color around;
  int aroundPixels = 0;
  ForEachPixel(sprite, [&](int x, int y) {
    // Samples one pixel in nine, and of those just the ones that the sprite leaves fully
    // transparent.
    if (x % 3 || y % 3 || sprite.Row(y)[x]) return;
    // A weight of 1/n for the nth sample, so 1, 1/2, 1/3 and so on, yields the plain average.
    around = around.Mixed(finished.Row(y)[x], 1.0 / ++aroundPixels);
  });
  int opaque = 0, visible = 0, distinct = 0;
  ForEachPixel(sprite, [&](int x, int y) {
    uint32_t& pixel = sprite.Row(y)[x];
    if (!pixel) return;
    // Counted before covered pixels are cleared, so that the shares below refer to the whole
    // object.
    opaque += IsOpaque(pixel);
    const uint32_t shown = finished.Row(y)[x], painted = snapshots.after.Row(y)[x];
    // Clears what later paint has hidden, so the sprite keeps just the part that shows in the
    // picture.
    if (shown != painted && Distance(shown, painted) > kCovered) pixel = 0;
    if (!IsOpaque(pixel)) return;
    ++visible;
    // A pixel has to stand out both from what lay beneath it and from the average colour around
    // the object.
    distinct += Distance(pixel, snapshots.before.Row(y)[x]) > kDistinct &&
                Distance(pixel, around) > kDistinct;
  });
  // The side of a square with the same visible area, in scene units: 3600 pixels at 1.5 pixels per
  // unit give 60 / 1.5 = 40.
  cutout.bulk = std::sqrt(visible) / pixelsPerUnit;
  // With no opaque pixel at all, the divisor of 1 makes both shares 0.
  cutout.visibleShare = visible / std::max<double>(1, opaque);
  cutout.distinctShare = distinct / std::max<double>(1, opaque);
}

// The pointers lead into the given vector, which must not change while they are in use. Layers of
// equal order come out in no particular sequence.
template <class T>
std::vector<const T*> BackToFront(const std::vector<T>& layers) {
  std::vector<const T*> sorted;
  for (const T& layer : layers) sorted.push_back(&layer);
  std::ranges::sort(sorted, {}, &T::order);
  return sorted;
}

}  // namespace

Painting PaintScene(const Scene& scene, EmojiFont& font, double pixelsPerUnit, int minTapPixels,
                    const std::function<bool(const Object&)>& wanted) {
  const Rect frame{0, 0, std::round(scene.bounds.w * pixelsPerUnit),
                   std::round(scene.bounds.h * pixelsPerUnit)};
  Painting painting{Image(frame.w, frame.h)};
  Image& picture = painting.picture;
  // Both pens paint on the same picture: one in scene units, the other in pixels for sprites that
  // are already scaled.
  Pen pen(picture, pixelsPerUnit), pixelPen(picture);
  std::vector<Snapshots> snapshots;

  const std::vector<const Mark*> marks = BackToFront(scene.marks);
  auto mark = marks.begin();
  for (const Object* object : BackToFront(scene.objects)) {
    // A mark with the same order as an object is painted after it, and so on top.
    for (; mark != marks.end() && (*mark)->order < object->order; ++mark) PaintMark(pen, **mark);
    PaintFooting(pen, *object);

    const Rect area = PixelsAround(*object, pixelsPerUnit, wanted(*object) ? minTapPixels : 0);
    Image sprite = PaintSprite(*object, font.Picture(object->emoji), area, pixelsPerUnit);
    const auto paint = [&] {
      if (object->pose != Pose::Flying) {
        pixelPen.Stencil(sprite, {area.x + 2, area.y + 2}, kInk.Faded(0.28));
      }
      pixelPen.Draw(sprite, area);
    };
    // An object that reaches past the frame is still painted but never becomes a cutout.
    if (!wanted(*object) || !frame.Contains(area)) {
      paint();
      continue;
    }
    Image before = Copy(picture, area);
    paint();
    // Snapshots and cutouts grow in step, so the same index fits both in the loop at the end.
    snapshots.push_back({std::move(before), Copy(picture, area)});
    painting.cutouts.push_back({*object, area, std::move(sprite)});
  }
  // Marks in front of the last object also have to be down before judging starts.
  for (; mark != marks.end(); ++mark) PaintMark(pen, **mark);

  for (size_t i = 0; i < snapshots.size(); ++i)
    Judge(painting.cutouts[i], snapshots[i], picture, pixelsPerUnit);
  return painting;
}

}  // namespace lookwell::studio
