#pragma once

#include <string>

namespace lookwell {

// A sound among the resources. One without a name is silence.
struct AudioClip {
  // Cuts off whatever PlayOnce has started.
  static void StopAll();

  void PlayOnce(float volume = 1) const;

  // With its extension: "sounds/win.wav".
  std::string name;
};

}  // namespace lookwell
