/*
 * Plays named animations by running one tween whose value is the time in seconds and posing every
 * joint for that time. Each track needs at least one keyframe, as both the length and the pose
 * read its keys.
 */
#include "play/views/armature.h"

#include <algorithm>

#include "engine/objects/game_object.h"

namespace lookwell {
namespace {

void Pose(const Armature::Track& track, float seconds) {
  const auto& keys = track.keyframes;
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Armature::Keyframe::seconds);
  // Before the first key its pose is held, and after the last key that one's. With keys at 0, 1
  // and 3, second 2 lies halfway from the second to the third.
  const auto& from = next == keys.begin() ? *next : *(next - 1);
  const auto& to = next == keys.end() ? from : *next;
  const float span = to.seconds - from.seconds;
  const float t = span > 0 ? Eased(Ease::InOutSine, (seconds - from.seconds) / span) : 0;
  track.joint->Rect()
      .SetRotation(Lerp(from.degrees, to.degrees, t))
      .SetScale(Lerp(from.scale, to.scale, t));
}

}  // namespace

void Armature::Play(const std::string& name) {
  // An unknown name throws here, before the playing animation is stopped.
  const std::vector<Track>& tracks = animations.at(name);
  float length = 0;
  for (const Track& track : tracks) length = std::max(length, track.keyframes.back().seconds);

  // Copies the tracks, so the tween does not depend on the map staying unchanged.
  const auto poseAll = [tracks](float seconds) {
    for (const Track& track : tracks) Pose(track, seconds);
  };
  playing.Kill();
  // Linear from 0 to length in length seconds, so the value equals the time played; the easing is
  // done between keys.
  playing = Tween::Between(*this, 0.f, length, length, poseAll).SetEase(Ease::Linear);
}

}  // namespace lookwell
