#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/tween/tween.h"

namespace lookwell {

class GameObject;

// Keyframed animations of jointed parts. A joint is an object's pivot, and its children hang on it.
class Armature : public Component {
 public:
  struct Keyframe {
    float seconds = 0;
    // Counter-clockwise.
    float degrees = 0;
    float scale = 1;
  };

  // One joint's keyframes, in order of time. It eases from each to the next.
  struct Track {
    Handle<GameObject> joint;
    std::vector<Keyframe> keyframes;
  };

  // Once, from its beginning, in place of whatever is playing.
  void Play(const std::string& name);

  std::map<std::string, std::vector<Track>> animations;

 private:
  Tween playing;
};

}  // namespace lookwell
