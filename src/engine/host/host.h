#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/font.h"

namespace lookwell {

class IFontMetrics {
 public:
  virtual ~IFontMetrics() = default;

  // The width of one line in ems, with the same fallback fonts that drawing it uses.
  virtual float Advance(const Font& font, std::string_view text) = 0;
};

class ILineBreaker {
 public:
  virtual ~ILineBreaker() = default;

  // The byte offsets in a paragraph of UTF-8 at which a line may start, rising, leaving out the
  // start and the end.
  virtual std::vector<std::size_t> LineStarts(std::string_view paragraph) = 0;
};

class IImageDecoder {
 public:
  virtual ~IImageDecoder() = default;

  // None when the bytes are no image, or one with a side beyond maxSide. Any thread may call it.
  virtual std::shared_ptr<Bitmap> Decode(std::string_view bytes, int maxSide) = 0;
  // Called by a thread that the game started for decoding, as it ends, so that what the decoder
  // keeps for each thread is freed with it.
  virtual void OnThreadEnd() {}
};

// Sound effects, which may overlap, and one piece of music. Volumes run from 0 to 1.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;

  virtual void PlayEffect(const std::filesystem::path& file, float volume) = 0;
  virtual void StopEffects() = 0;
  virtual void PlayMusic(const std::filesystem::path& file, float volume, bool loop) = 0;
  virtual void SetMusicPaused(bool paused) = 0;
  virtual void StopMusic() = 0;
};

// What the engine needs of the machine that it runs on.
struct Host {
  // The running application's.
  static Host& Current();

  std::filesystem::path resourceFolder;
  std::shared_ptr<IFontMetrics> fonts;
  std::shared_ptr<IImageDecoder> images;
  // None for a silent run.
  std::shared_ptr<IAudioOutput> audio;
  // None breaks lines only after spaces.
  std::shared_ptr<ILineBreaker> lineBreaks;
};

}  // namespace lookwell
