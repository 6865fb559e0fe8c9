/*
 * Plays effects on the mixer's channels, and music through a hook that runs FadingMusic::Mix on
 * the device's thread. Files are decoded on first use and kept until the destructor, since the
 * music reads a piece's samples in place. The destructor therefore unhooks the music before it
 * frees the pieces, and closes the mixer last.
 */
#include "desktop/sdl/sdl_audio_output.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/outside_text.h"

namespace lookwell {
namespace {

constexpr int kSamplesPerSecond = 44100;
// In sample frames: 1024 / 44100 is about 23 ms of sound for each buffer.
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;

// The mixer's full volume is 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

void LogUnplayable(const std::filesystem::path& file) {
  Log::Error("[Sound] Cannot play {}: {}", file.string(), OutsideText(SDL_GetError()));
}

void MixMusic(void* music, Uint8* stream, int bytes) {
  static_cast<FadingMusic*>(music)->Mix(
      {reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

}  // namespace

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  if (Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    Log::Info("[Sound] No sound device, so the game is silent ({})", OutsideText(SDL_GetError()));
    // The mixer may have started SDL's audio before it failed.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  // The device keeps the 16-bit samples asked for; only its rate and channels may differ.
  int samplesPerSecond = kSamplesPerSecond;
  int channels = 2;
  // The fade's length and the interleaving depend on what the device really uses.
  Mix_QuerySpec(&samplesPerSecond, nullptr, &channels);
  return std::shared_ptr<SdlAudioOutput>(
      new SdlAudioOutput(std::make_unique<FadingMusic>(samplesPerSecond, channels)));
}

SdlAudioOutput::SdlAudioOutput(std::unique_ptr<FadingMusic> fadingMusic)
    : music(std::move(fadingMusic)) {
  Mix_HookMusic(MixMusic, music.get());
}

SdlAudioOutput::~SdlAudioOutput() {
  // Which returns once the device's thread is out of the music.
  Mix_HookMusic(nullptr, nullptr);
  pieces.clear();
  effects.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::Load(std::map<std::filesystem::path, Sound>& sounds,
                                const std::filesystem::path& file) {
  // A file that fails leaves an empty entry, so it is logged once and not tried again.
  const auto [entry, isNew] = sounds.try_emplace(file);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(file.c_str()));
    if (!entry->second) LogUnplayable(file);
  }
  return entry->second.get();
}

void SdlAudioOutput::PlayEffect(const std::filesystem::path& file, float volume) {
  Mix_Chunk* effect = Load(effects, file);
  // The first free channel, or -1 when all 16 are busy, in which case the effect is dropped.
  const int channel = Mix_GroupAvailable(-1);
  if (!effect || channel < 0) return;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, effect, 0);
}

void SdlAudioOutput::StopEffects() { Mix_HaltChannel(-1); }

void SdlAudioOutput::PlayMusic(const std::filesystem::path& file, float volume, bool loop) {
  Mix_Chunk* piece = Load(pieces, file);
  // The piece before it fades out even if the new one cannot be played.
  if (!piece) return music->Stop();
  // Mix_LoadWAV has converted the piece to the device's format, so its bytes can be read as 16-bit
  // samples.
  music->Play(
      {reinterpret_cast<const std::int16_t*>(piece->abuf), piece->alen / sizeof(std::int16_t)},
      volume, loop);
}

void SdlAudioOutput::SetMusicPaused(bool paused) { music->SetPaused(paused); }

void SdlAudioOutput::StopMusic() { music->Stop(); }

}  // namespace lookwell
