#pragma once

#include "desktop/drawing/picture_cache.h"
#include "desktop/drawing/text_cache.h"
#include "engine/host/renderer.h"

namespace lookwell {

// Draws the engine's frames with one of SDL's renderers. It keeps to the copy calls, because the
// software renderer crashes on large textured triangles.
class SdlRenderer : public IRenderer {
 public:
  // Takes over a renderer that was just made; throws std::runtime_error when that had failed.
  SdlRenderer(SDL_Renderer* made, FontLibrary& fonts);

  Vec2 OutputSize() const;
  // Clears the output, and shows a screen of the given size in the given part of it.
  void BeginFrame(Vec2 screenSize, const Box& viewport);
  void Present();

  void SetClip(const Box& box) override;
  void Draw(const Quad& quad) override;
  void Draw(const TextLine& line) override;

  const PictureCache& Pictures() const { return pictures; }
  const TextCache& Lines() const { return lines; }

 private:
  void Fill(const Quad& quad);
  void Copy(const Texture& texture, const Quad& quad);

  SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
  PictureCache pictures;
  TextCache lines;
  Texture white;
  float turnLossPixels;
  Box clip;
};

}  // namespace lookwell
