/*
 * Passes effects to the host's audio by their path in the resource folder, and does nothing
 * without audio.
 */
#include "engine/audio/audio_clip.h"

#include "engine/host/host.h"

namespace lookwell {

void AudioClip::StopAll() {
  if (const auto& audio = Host::Current().audio) audio->StopEffects();
}

void AudioClip::PlayOnce(float volume) const {
  const Host& host = Host::Current();
  if (host.audio && !name.empty()) host.audio->PlayEffect(host.resourceFolder / name, volume);
}

}  // namespace lookwell
