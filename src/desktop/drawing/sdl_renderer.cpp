#include "desktop/drawing/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace lookwell {
namespace {

// Shows beside the game in a wide window.
constexpr SDL_Color kSurround{14, 42, 78, 255};

// The software renderer shaves about this much off each side of what it turns, which would open
// seams between the pieces of a shape.
constexpr float kSoftwareTurnLossPixels = 1.5f;

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.flags & SDL_RENDERER_SOFTWARE;
}

SDL_Renderer* Checked(SDL_Renderer* made) {
  if (!made) ThrowSdlError("Cannot start drawing");
  return made;
}

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

SDL_FRect ToFRect(const Box& box) { return {box.min.x, box.min.y, box.Size().x, box.Size().y}; }

SDL_Rect ToRect(const Box& box) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(box.min.x), round(box.min.y), round(box.max.x) - round(box.min.x),
          round(box.max.y) - round(box.min.y)};
}

// Leaves out the source pixels that the clip hides. The software renderer would scale all of a
// zoomed picture before cutting it.
void CropToClip(Quad& quad, const Box& clip) {
  const Vec2 scale = quad.target.Size() / quad.source.Size();
  const Box visible = quad.target.Intersection(clip);
  const Box hidden{glm::floor((visible.min - quad.target.min) / scale),
                   glm::floor((quad.target.max - visible.max) / scale)};
  quad.source = {quad.source.min + hidden.min, quad.source.max - hidden.max};
  quad.target = {quad.target.min + hidden.min * scale, quad.target.max - hidden.max * scale};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* made, FontLibrary& fonts)
    : renderer(Checked(made)),
      pictures(*renderer),
      lines(*renderer, fonts),
      white(*renderer, Bitmap{1, 1, {0xFFFFFFFF}}),
      turnLossPixels(IsSoftware(*renderer) ? kSoftwareTurnLossPixels : 0) {}

Vec2 SdlRenderer::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  return {width, height};
}

void SdlRenderer::BeginFrame(Vec2 screenSize, const Box& viewport) {
  pictures.Sweep();
  lines.Sweep();
  SDL_RenderSetScale(renderer.get(), 1, 1);
  const SDL_Rect area = ToRect(viewport);
  SDL_RenderSetViewport(renderer.get(), &area);
  const Vec2 scale = viewport.Size() / screenSize;
  SDL_RenderSetScale(renderer.get(), scale.x, scale.y);
  SetClip({{0, 0}, screenSize});
  SDL_SetRenderDrawColor(renderer.get(), kSurround.r, kSurround.g, kSurround.b, kSurround.a);
  SDL_RenderClear(renderer.get());
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer.get()); }

void SdlRenderer::SetClip(const Box& box) {
  clip = box;
  const SDL_Rect rect = ToRect(box);
  SDL_RenderSetClipRect(renderer.get(), &rect);
}

void SdlRenderer::Draw(const Quad& quad) {
  const bool isUpright = quad.degrees == 0;
  if (quad.target.IsEmpty() || (isUpright && quad.target.Intersection(clip).IsEmpty())) return;
  if (!quad.bitmap) return Fill(quad);
  if (quad.source.IsEmpty()) return;

  // By the less shrunk side: the edges of a sliced sprite are squeezed only along their length.
  const Vec2 scale = quad.target.Size() / quad.source.Size();
  const Texture& texture = pictures.Get(quad.bitmap, std::max(scale.x, scale.y));
  const Vec2 shrink = texture.size / Vec2(quad.bitmap->width, quad.bitmap->height);
  Quad piece = quad;
  piece.source.min = glm::min(glm::round(quad.source.min * shrink), texture.size - 1.f);
  piece.source.max = glm::max(glm::round(quad.source.max * shrink), piece.source.min + 1.f);
  if (isUpright && !quad.flipX) CropToClip(piece, clip);
  Copy(texture, piece);
}

void SdlRenderer::Draw(const TextLine& line) {
  if (line.pixelSize < 1) return;
  const auto& [texture, baseline] = lines.Get(line);
  const Vec2 anchorToCenter =
      Vec2(texture.size.x * (0.5f - line.alignment), texture.size.y / 2 - baseline) * line.scale;
  // With y down, the same turn that is counter-clockwise on the canvas is clockwise.
  const Vec2 center = Affine::From(line.anchor, line.degrees, Vec2(1)).Apply(anchorToCenter);
  Box target = Box::Around(center, texture.size * line.scale);
  if (line.scale == 1 && line.degrees == 0) {
    target.min = glm::round(target.min);
    target.max = target.min + texture.size;
  }
  Copy(texture, {.source = {{0, 0}, texture.size},
                 .target = target,
                 .degrees = line.degrees,
                 .color = line.color});
}

void SdlRenderer::Fill(const Quad& quad) {
  if (quad.degrees != 0) {
    Quad turned = quad;
    turned.source = {{0, 0}, white.size};
    return Copy(white, turned);
  }
  const Color& color = quad.color;
  SDL_SetRenderDrawBlendMode(renderer.get(),
                             color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b),
                         ToByte(color.a));
  const SDL_FRect target = ToFRect(quad.target.Intersection(clip));
  SDL_RenderFillRectF(renderer.get(), &target);
}

void SdlRenderer::Copy(const Texture& texture, const Quad& quad) {
  SDL_Texture* handle = texture.handle.get();
  if (!handle || clip.IsEmpty()) return;
  const Color& color = quad.color;
  const bool blends = !texture.isOpaque || color.a < 1 || quad.degrees != 0;
  SDL_SetTextureBlendMode(handle, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(handle, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(handle, ToByte(color.a));
  const SDL_Rect source = ToRect(quad.source);
  const float margin = quad.degrees == 0 ? 0 : turnLossPixels;
  const SDL_FRect target = ToFRect({quad.target.min - margin, quad.target.max + margin});
  SDL_RenderCopyExF(renderer.get(), handle, &source, &target, quad.degrees, nullptr,
                    quad.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace lookwell
