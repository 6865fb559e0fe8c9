#pragma once

#include <span>
#include <vector>

#include "desktop/drawing/picture_cache.h"
#include "desktop/drawing/text_cache.h"
#include "desktop/sdl/sdl_handle.h"
#include "engine/host/renderer.h"

namespace lookwell {

// Draws the engine's frames with one of SDL's renderers. The software renderer crashes on large
// textured triangles, so it gets only copy calls.
//
// The draws of a frame wait for its end. Each moves up to the last one of the same texture,
// blending and clip if nothing in between touches its pixels: every pixel sees its draws in the
// same order, and the renderer switches state less often. A software rasteriser behind OpenGL pays
// dearly for each switch and each call, so there small bitmaps also go into one sheet, and a run of
// copies from it is drawn with one call.
class SdlRenderer : public IRenderer {
 public:
  // Takes over a renderer that was just made; throws std::runtime_error when that had failed.
  SdlRenderer(SDL_Renderer* made, FontLibrary& fonts);

  Vec2 OutputSize() const;
  // Clears the output, and shows a screen of the given size in the given part of it.
  void BeginFrame(Vec2 screenSize, const Box& viewport);
  // Carries out the frame's draws and shows it.
  void Present();

  void SetClip(const Box& box) override;
  void Draw(const Quad& quad) override;
  void Draw(const TextLine& line) override;

  const PictureCache& Pictures() const { return pictures; }
  const TextCache& Lines() const { return lines; }

 private:
  void Fill(const Quad& quad);
  void Copy(const Texture& texture, const Quad& quad);

  // One copy or fill of the frame.
  struct Step {
    // None for a fill.
    std::shared_ptr<SDL_Texture> texture;
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    SDL_Color color{};
    SDL_Rect source{};
    SDL_FRect target{};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Rect clip{};
    // The pixels that it may change, before clipping.
    Box reach;
  };
  // How far back a draw looks for others of its kind.
  static constexpr std::size_t kLookBack = 64;

  static bool SharesState(const Step& one, const Step& other);
  void Add(Step step);
  void RunSteps();
  // Draws copies from the sheet with one call.
  void DrawAsOne(std::span<const Step> run);

  SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::unique_ptr<SpriteSheet> sheet;
  PictureCache pictures;
  TextCache lines;
  Texture white;
  float turnLossPixels;
  // Draws land on the output pixel for pixel.
  bool isUnscaled = true;
  Box clip;
  // The whole screen.
  SDL_Rect wholeClip{};
  std::vector<Step> steps;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace lookwell
