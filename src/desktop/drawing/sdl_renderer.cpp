/*
 * Turns quads and lines of text into a queue of steps and plays them to SDL at the end of the
 * frame. BeginFrame sets the viewport, scale and clip that the later draws are measured by; each
 * Draw then ends in a Fill or Copy that describes a step, Add finds its place in the queue, and
 * Present runs it. A step keeps the clip that held when it was drawn and a share in its texture,
 * so a cache may drop an entry while the queue still needs it.
 */
#include "desktop/drawing/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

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

// Checks the pointer while the first member is initialised, before the members after it use the
// renderer.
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
  // Screen units per source pixel. The source must not be empty, and the quad must be neither
  // turned nor mirrored, or the pixels cut here would not be the hidden ones.
  const Vec2 scale = quad.target.Size() / quad.source.Size();
  const Box visible = quad.target.Intersection(clip);
  // Rounding down keeps a source pixel that is partly visible. At a scale of 4 with 10 units
  // hidden on the left, floor(2.5) = 2 pixels leave the source and 8 units leave the target, so
  // the scale stays the same.
  const Box hidden{glm::floor((visible.min - quad.target.min) / scale),
                   glm::floor((quad.target.max - visible.max) / scale)};
  quad.source = {quad.source.min + hidden.min, quad.source.max - hidden.max};
  quad.target = {quad.target.min + hidden.min * scale, quad.target.max - hidden.max * scale};
}

}  // namespace

// The members are made in the order of their declaration: the caches take the renderer and the
// sheet's address, so both must exist before them. They end in reverse order, the textures before
// their renderer.
SdlRenderer::SdlRenderer(SDL_Renderer* made, FontLibrary& fonts)
    : renderer(Checked(made)),
      // Software switches textures for free.
      sheet(IsSoftware(*renderer) ? nullptr : std::make_unique<SpriteSheet>(*renderer)),
      pictures(*renderer, sheet.get()),
      lines(*renderer, fonts, sheet.get()),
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
  // Follows the sweeps, so that the places they let go of can be taken in this very frame. Present
  // has already run the steps that read them.
  if (sheet) sheet->BeginFrame();
  // SDL multiplies a viewport by the current scale, so the scale of the last frame must go before
  // the area is set in output pixels.
  SDL_RenderSetScale(renderer.get(), 1, 1);
  const SDL_Rect area = ToRect(viewport);
  SDL_RenderSetViewport(renderer.get(), &area);
  const Vec2 scale = viewport.Size() / screenSize;
  // Only then do whole screen coordinates fall on whole output pixels, which Copy needs for the
  // sheet and Add for leaving out a clip.
  isUnscaled = scale == Vec2(1) && viewport.min == glm::floor(viewport.min);
  SDL_RenderSetScale(renderer.get(), scale.x, scale.y);
  steps.clear();
  SetClip({{0, 0}, screenSize});
  wholeClip = ToRect(clip);
  SDL_RenderSetClipRect(renderer.get(), &wholeClip);
  SDL_SetRenderDrawColor(renderer.get(), kSurround.r, kSurround.g, kSurround.b, kSurround.a);
  // The clear ignores viewport and clip, so it also paints the output around the game.
  SDL_RenderClear(renderer.get());
}

void SdlRenderer::Present() {
  RunSteps();
  SDL_RenderPresent(renderer.get());
}

void SdlRenderer::SetClip(const Box& box) { clip = box; }

void SdlRenderer::Draw(const Quad& quad) {
  const bool isUpright = quad.degrees == 0;
  // The target of a turned quad is its box before the turn, which may miss the clip while the
  // turned shape does not. Add judges those by their reach.
  if (quad.target.IsEmpty() || (isUpright && quad.target.Intersection(clip).IsEmpty())) return;
  if (!quad.bitmap) return Fill(quad);
  if (quad.source.IsEmpty()) return;

  // By the less shrunk side: the edges of a sliced sprite are squeezed only along their length.
  const Vec2 scale = quad.target.Size() / quad.source.Size();
  const Texture& texture = pictures.Get(quad.bitmap, std::max(scale.x, scale.y));
  const Vec2 shrink = texture.size / Vec2(quad.bitmap->width, quad.bitmap->height);
  Quad piece = quad;
  // The texture may be a halved version of the bitmap, so the source shrinks with it but keeps at
  // least one pixel. If a bitmap 64 wide has a texture 16 wide, 4 to 5 becomes 1 to 1.25, rounds
  // to 1 to 1 and is widened to 1 to 2.
  piece.source.min = glm::min(glm::round(quad.source.min * shrink), texture.size - 1.f);
  piece.source.max = glm::max(glm::round(quad.source.max * shrink), piece.source.min + 1.f);
  if (isUpright && !quad.flipX) CropToClip(piece, clip);
  Copy(texture, piece);
}

void SdlRenderer::Draw(const TextLine& line) {
  if (line.pixelSize < 1) return;
  const auto& [texture, baseline] = lines.Get(line);
  // The anchor lies on the baseline, at the alignment's share of the width. A texture of 100 by 20
  // with alignment 0 and baseline 15 has its centre 50 to the right of the anchor and 5 above it,
  // before scaling.
  const Vec2 anchorToCenter =
      Vec2(texture.size.x * (0.5f - line.alignment), texture.size.y / 2 - baseline) * line.scale;
  // With y down, the same turn that is counter-clockwise on the canvas is clockwise.
  const Vec2 center = Affine::From(line.anchor, line.degrees, Vec2(1)).Apply(anchorToCenter);
  Box target = Box::Around(center, texture.size * line.scale);
  // Whole coordinates keep the letters from being smeared between pixels, and let Copy take the
  // line from the sheet.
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
  // SDL's rectangle fill cannot turn, so a turned fill is a tinted copy of the single white pixel.
  if (quad.degrees != 0) {
    Quad turned = quad;
    turned.source = {{0, 0}, white.size};
    return Copy(white, turned);
  }
  const Color& color = quad.color;
  const Box target = quad.target.Intersection(clip);
  Add({.blending = color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE,
       .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
       .target = ToFRect(target),
       .clip = ToRect(clip),
       .reach = target});
}

void SdlRenderer::Copy(const Texture& texture, const Quad& quad) {
  // An empty bitmap, or one whose upload failed, has no handle.
  if (!texture.handle || clip.IsEmpty()) return;
  const Color& color = quad.color;
  const bool blends = !texture.isOpaque || color.a < 1 || quad.degrees != 0;
  const float margin = quad.degrees == 0 ? 0 : turnLossPixels;
  // Only the target grows, so the whole picture is stretched over the margin: with 1.5 a side, 10
  // by 10 becomes 13 by 13.
  const Box target{quad.target.min - margin, quad.target.max + margin};
  // What a turn about the centre sweeps.
  const float radians = glm::radians(quad.degrees);
  // Half the size of the upright box around the turned target. At a quarter turn, 40 by 20 gives
  // half sizes of 10 and 20, a box 20 wide and 40 high.
  const Vec2 halfSize = target.Size() / 2.f;
  const Vec2 reach{
      std::abs(std::cos(radians)) * halfSize.x + std::abs(std::sin(radians)) * halfSize.y,
      std::abs(std::sin(radians)) * halfSize.x + std::abs(std::cos(radians)) * halfSize.y};
  SDL_Rect source = ToRect(quad.source);
  // Any texture gives the same pixels for a copy that is not scaled, turned or mirrored and lies
  // on whole pixels.
  const bool takesSheet = texture.inSheet && isUnscaled && quad.degrees == 0 && !quad.flipX &&
                          quad.source.Size() == quad.target.Size() &&
                          quad.target.min == glm::floor(quad.target.min) &&
                          quad.source.min == glm::floor(quad.source.min);
  // The source counts from the bitmap's own corner, so it moves by the bitmap's place: column 3
  // becomes 203 for a place at 200.
  if (takesSheet) {
    source.x += texture.inSheet->x;
    source.y += texture.inSheet->y;
  }
  // The step shares the sheet's texture but does not hold the bitmap's place in it. A place let go
  // of during the frame is not reused before the sheet's next BeginFrame, so its pixels last until
  // the step has run.
  Add({.texture = takesSheet ? sheet->Texture() : texture.handle,
       .blending = blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE,
       .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
       .source = source,
       .target = ToFRect(target),
       .degrees = quad.degrees,
       .flip = quad.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
       .clip = ToRect(clip),
       .reach = Box::Around(target.Center(), 2.f * reach)});
}

// Colour may differ, since DrawAsOne stores it with each corner. Two fills have no texture and so
// compare equal there.
bool SdlRenderer::SharesState(const Step& one, const Step& other) {
  return one.texture == other.texture && one.blending == other.blending &&
         SDL_RectEquals(&one.clip, &other.clip);
}

void SdlRenderer::Add(Step step) {
  // A pixel's worth of room for how the rasteriser rounds the edges.
  Box reach{step.reach.min - 1.f, step.reach.max + 1.f};
  // A clip that cuts nothing off need not be switched to; a fill comes cut already. On a scaled
  // output the clip is rounded, and may cut a little after all.
  if (isUnscaled && (!step.texture || reach.Intersection(clip) == reach)) step.clip = wholeClip;
  // The step keeps its reach without the extra pixel, and is dropped if that is wholly clipped
  // away. The widened reach serves the overlap test below.
  step.reach = step.reach.Intersection(clip);
  if (step.reach.IsEmpty()) return;
  reach = reach.Intersection(clip);
  const auto sharesState = [&](const Step& other) { return SharesState(other, step); };
  const std::size_t oldest = steps.size() > kLookBack ? steps.size() - kLookBack : 0;
  // Walks back from the newest step. A step of like state takes the new one right behind it; one
  // of another state that it overlaps ends the search, since passing it would change which lies on
  // top. With A, B waiting, a new A that misses B gives A, A, B, and one that touches B gives A,
  // B, A.
  for (std::size_t index = steps.size(); index-- > oldest;) {
    if (sharesState(steps[index])) {
      steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(step));
      return;
    }
    if (!steps[index].reach.Intersection(reach).IsEmpty()) break;
  }
  steps.push_back(std::move(step));
}

void SdlRenderer::RunSteps() {
  SDL_Rect applied{};
  // Starts from the clip that SDL has now, so that it is set only where a step needs another.
  SDL_RenderGetClipRect(renderer.get(), &applied);
  for (auto run = steps.begin(); run != steps.end();) {
    const Step& step = *run;
    if (!SDL_RectEquals(&applied, &step.clip)) {
      applied = step.clip;
      SDL_RenderSetClipRect(renderer.get(), &applied);
    }
    const SDL_Color& color = step.color;
    if (!step.texture) {
      SDL_SetRenderDrawBlendMode(renderer.get(), step.blending);
      SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(renderer.get(), &step.target);
      ++run;
      continue;
    }
    SDL_Texture* texture = step.texture.get();
    SDL_SetTextureBlendMode(texture, step.blending);
    // Copies from the sheet are neither turned nor mirrored, as Copy saw to, and DrawAsOne reads
    // neither property. Other textures are copied step by step.
    const bool fromSheet = sheet && step.texture == sheet->Texture();
    const auto end = fromSheet
                         ? std::find_if(run + 1, steps.end(),
                                        [&](const Step& next) { return !SharesState(next, step); })
                         : run + 1;
    if (end - run > 1) {
      DrawAsOne({run, end});
      run = end;
      continue;
    }
    // SDL keeps these on the texture, so each copy sets its own and none inherits the tint of an
    // earlier one.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // Without a given point SDL turns about the target's centre, which the reach computed in Copy
    // assumes.
    SDL_RenderCopyExF(renderer.get(), texture, &step.source, &step.target, step.degrees, nullptr,
                      step.flip);
    ++run;
  }
  steps.clear();
}

void SdlRenderer::DrawAsOne(std::span<const Step> run) {
  // The corners and the two triangles of each, as a copy has them.
  constexpr int kCorners[] = {0, 1, 2, 1, 2, 3};
  // The buffers are members, so their memory serves again for the next run.
  vertices.clear();
  indices.clear();
  const float side = SpriteSheet::kSide;
  for (const Step& step : run) {
    // Indices count through the whole run: the second copy starts at 4 and adds 4, 5, 6 and 5, 6,
    // 7.
    const int first = static_cast<int>(vertices.size());
    const SDL_FRect& to = step.target;
    const SDL_Rect& from = step.source;
    // Geometry takes texture coordinates from 0 to 1, so column 256 of 1024 is 0.25.
    const float left = static_cast<float>(from.x) / side;
    const float right = static_cast<float>(from.x + from.w) / side;
    const float top = static_cast<float>(from.y) / side;
    const float bottom = static_cast<float>(from.y + from.h) / side;
    vertices.push_back({{to.x, to.y}, step.color, {left, top}});
    vertices.push_back({{to.x + to.w, to.y}, step.color, {right, top}});
    vertices.push_back({{to.x, to.y + to.h}, step.color, {left, bottom}});
    vertices.push_back({{to.x + to.w, to.y + to.h}, step.color, {right, bottom}});
    for (const int corner : kCorners) indices.push_back(first + corner);
  }
  SDL_Texture* texture = sheet->Texture().get();
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

}  // namespace lookwell
