/*
 * Gives fixed, predictable answers for text widths, pictures and sound, so that a test needs no
 * real font, image or audio device, and can read back what was played.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/host/host.h"

namespace lookwell {

// Every character is half an em wide.
class HalfEmFont : public IFontMetrics {
 public:
  float Advance(const Font&, std::string_view text) override {
    float ems = 0;
    // NextCodePoint moves the position on by a whole code point, so a two-byte letter counts once:
    // "né" is 3 bytes but 1.0 em. The font's size plays no part.
    for (std::size_t position = 0; position < text.size(); ems += 0.5f) {
      NextCodePoint(text, position);
    }
    return ems;
  }
};

// Anything but no bytes at all is a blank picture of 100 x 100.
class BlankImageDecoder : public IImageDecoder {
 public:
  std::shared_ptr<Bitmap> Decode(std::string_view bytes, int) override {
    if (bytes.empty()) return nullptr;
    return std::make_shared<Bitmap>(Bitmap{100, 100, std::vector<std::uint32_t>(100 * 100)});
  }
};

class RecordingAudio : public IAudioOutput {
 public:
  void PlayEffect(const std::filesystem::path& file, float) override {
    // Without folder or extension: "sounds/tap.ogg" is kept as "tap".
    effects.push_back(file.stem());
  }
  void StopEffects() override { ++effectStops; }
  void PlayMusic(const std::filesystem::path&, float, bool) override {
    ++musicStarts;
    isMusicAudible = true;
  }
  void SetMusicPaused(bool paused) override { isMusicAudible = !paused; }
  void StopMusic() override { isMusicAudible = false; }

  std::vector<std::string> effects;
  int effectStops = 0;
  int musicStarts = 0;
  bool isMusicAudible = false;
};

}  // namespace lookwell
