#include "engine/audio/audio_clip.h"

#include "engine/host/host.h"

namespace lookwell {

void AudioClip::PlayOnce(float volume) const {
  const Host& host = Host::Current();
  if (host.audio && !name.empty()) host.audio->PlayEffect(host.resourceFolder / name, volume);
}

}  // namespace lookwell
