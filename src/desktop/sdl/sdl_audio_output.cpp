#include "desktop/sdl/sdl_audio_output.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace lookwell {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;

int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

void LogUnplayable(const std::filesystem::path& file) {
  Log::Error("[Sound] Cannot play {}: {}", file.string(), SDL_GetError());
}

}  // namespace

std::shared_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  if (Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    Log::Info("[Sound] No sound device, so the game is silent ({})", SDL_GetError());
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels);
  return std::shared_ptr<SdlAudioOutput>(new SdlAudioOutput);
}

SdlAudioOutput::~SdlAudioOutput() {
  music.reset();
  effects.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::PlayEffect(const std::filesystem::path& file, float volume) {
  const auto [entry, isNew] = effects.try_emplace(file);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(file.c_str()));
    if (!entry->second) LogUnplayable(file);
  }
  const int channel = Mix_GroupAvailable(-1);
  if (!entry->second || channel < 0) return;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, entry->second.get(), 0);
}

void SdlAudioOutput::StopEffects() { Mix_HaltChannel(-1); }

void SdlAudioOutput::PlayMusic(const std::filesystem::path& file, float volume, bool loop) {
  music.reset(Mix_LoadMUS(file.c_str()));
  Mix_VolumeMusic(MixerVolume(volume));
  if (!music || Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0) LogUnplayable(file);
}

void SdlAudioOutput::SetMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void SdlAudioOutput::StopMusic() { music.reset(); }

}  // namespace lookwell
