/*
 * Rasterises a draw list in software into a bitmap that just covers its visible part. The list is
 * walked twice: first to join the pixel ranges of its clipped triangles, then to fill the
 * triangles in order, so that later ones blend over earlier ones. Colours and atlas positions are
 * interpolated between a triangle's corners, and the atlas contributes only alpha.
 */
#include "desktop/gui/gui_picture.h"

#include <imgui.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>

namespace lookwell {
namespace {

// A hair off the pixel's centre, so that no sample lies on the edge between two triangles.
constexpr glm::dvec2 kSample{0.50013, 0.50007};

using Triangle = std::array<ImDrawVert, 3>;

// Whole pixels, without the right and bottom edges.
struct PixelRange {
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }

  // Starts inside out, so that the first point taken in sets both ends, and a range that took in
  // none is empty.
  glm::ivec2 min{INT_MAX};
  glm::ivec2 max{INT_MIN};
};

struct Coverage {
  // Takes the nearest texel without filtering. The clamp is for the far edge: in an atlas 512
  // wide, a u of 1 gives 512, which becomes 511.
  float At(glm::vec2 uv) const {
    const glm::ivec2 texel = glm::clamp(glm::ivec2(uv * glm::vec2(size)), glm::ivec2(0), size - 1);
    return texels[texel.y * size.x + texel.x] / 255.f;
  }

  unsigned char* texels = nullptr;
  glm::ivec2 size{0};
};

glm::vec2 ToVector(ImVec2 point) { return {point.x, point.y}; }

// The lowest byte comes first, whichever colour it holds.
glm::vec4 Channels(std::uint32_t packed) {
  return glm::vec4(packed & 255, packed >> 8 & 255, packed >> 16 & 255, packed >> 24) / 255.f;
}

// Dear ImGui packs red lowest, a Bitmap blue.
glm::vec4 ColorOf(const ImDrawVert& vertex) {
  const glm::vec4 channels = Channels(vertex.col);
  return {channels.z, channels.y, channels.x, channels.w};
}

// Blends colours that are not premultiplied by their alpha. Half-opaque red over an empty pixel
// gives an alpha of 0.5 and a mix factor of 1, so it stays pure red. The early return also keeps
// the division from meeting a zero alpha.
void BlendOver(std::uint32_t& pixel, glm::vec4 color) {
  if (color.w <= 0) return;
  const glm::vec4 below = Channels(pixel);
  const float alpha = color.w + below.w * (1 - color.w);
  const glm::uvec4 bytes(
      glm::vec4(glm::mix(glm::vec3(below), glm::vec3(color), color.w / alpha), alpha) * 255.f +
      0.5f);
  pixel = bytes.x | bytes.y << 8 | bytes.z << 16 | bytes.w << 24;
}

// Visits each triangle with the pixels that it may touch.
void ForEachTriangle(const ImDrawList& list, const auto& visit) {
  for (const ImDrawCmd& command : list.CmdBuffer) {
    const ImVec4& clip = command.ClipRect;
    for (unsigned first = command.IdxOffset; first < command.IdxOffset + command.ElemCount;
         first += 3) {
      Triangle triangle;
      PixelRange range;
      for (int i = 0; i < 3; ++i) {
        triangle[i] = list.VtxBuffer[command.VtxOffset + list.IdxBuffer[first + i]];
        range.min = glm::min(range.min, glm::ivec2(glm::floor(ToVector(triangle[i].pos))));
        range.max = glm::max(range.max, glm::ivec2(glm::ceil(ToVector(triangle[i].pos))));
      }
      // A triangle from x = 10.2 to 19.5 spans pixels 10 to 19; a clip from 12 to 18 leaves 12 to
      // 17.
      range.min = glm::max(range.min, glm::ivec2(clip.x, clip.y));
      range.max = glm::min(range.max, glm::ivec2(clip.z, clip.w));
      if (!range.IsEmpty()) visit(triangle, range);
    }
  }
}

// Twice the signed area of the triangle between the two vectors.
double Cross(glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; }

void Fill(const Triangle& triangle, PixelRange range, const Coverage& coverage, glm::ivec2 corner,
          Bitmap& bitmap) {
  const auto& [a, b, c] = triangle;
  const glm::dvec2 origin = ToVector(a.pos);
  const glm::dvec2 toB = glm::dvec2(ToVector(b.pos)) - origin;
  const glm::dvec2 toC = glm::dvec2(ToVector(c.pos)) - origin;
  const double area = Cross(toB, toC);
  // A triangle without area covers no pixel, and would divide by zero below.
  if (area == 0) return;
  const glm::mat3x4 colors(ColorOf(a), ColorOf(b), ColorOf(c));
  const glm::mat3x2 uvs(ToVector(a.uv), ToVector(b.uv), ToVector(c.uv));
  for (int y = range.min.y; y < range.max.y; ++y) {
    for (int x = range.min.x; x < range.max.x; ++x) {
      const glm::dvec2 point = glm::dvec2(x, y) + kSample - origin;
      // The shares of b and c in the point; a has the rest. Dividing by the signed area makes the
      // test below hold for either winding.
      const double ofB = Cross(point, toC) / area;
      const double ofC = Cross(toB, point) / area;
      if (ofB < 0 || ofC < 0 || ofB + ofC > 1) continue;
      const glm::vec3 weights(1 - ofB - ofC, ofB, ofC);
      glm::vec4 color = colors * weights;
      color.w *= coverage.At(uvs * weights);
      // The bitmap begins at the corner: if that is (100, 50), screen pixel (103, 52) is column 3
      // of row 2.
      BlendOver(bitmap.pixels[(y - corner.y) * bitmap.width + x - corner.x], color);
    }
  }
}

}  // namespace

GuiPicture PaintGui(const ImDrawList& list, ImFontAtlas& fonts) {
  PixelRange bounds;
  ForEachTriangle(list, [&](const Triangle&, PixelRange range) {
    bounds = {glm::min(bounds.min, range.min), glm::max(bounds.max, range.max)};
  });
  if (bounds.IsEmpty()) return {};

  Coverage coverage;
  // The atlas keeps ownership of the texels.
  fonts.GetTexDataAsAlpha8(&coverage.texels, &coverage.size.x, &coverage.size.y);
  const glm::ivec2 size = bounds.max - bounds.min;
  // Zeroed pixels are fully transparent, so what no triangle covers stays see-through.
  Bitmap bitmap{size.x, size.y, std::vector<std::uint32_t>(size.x * size.y)};
  ForEachTriangle(list, [&](const Triangle& triangle, PixelRange range) {
    Fill(triangle, range, coverage, bounds.min, bitmap);
  });
  return {std::make_shared<Bitmap>(std::move(bitmap)), Vec2(bounds.min)};
}

}  // namespace lookwell
