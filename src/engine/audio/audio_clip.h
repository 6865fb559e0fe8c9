#pragma once

#include <string>

namespace lookwell {

// A sound among the resources. One without a name is silence.
struct AudioClip {
  void PlayOnce(float volume = 1) const;

  // With its extension: "sounds/win.wav".
  std::string name;
};

}  // namespace lookwell
