#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace lookwell {

class UITextLocalizer;

struct LocalPushData {
  Handle<UITextLocalizer> Title;
  Handle<UITextLocalizer> Message;
  // The id of its channel, and the event that is reported when it has opened the game.
  std::string Description;
};

struct Push {
  LocalPushData localPushData;
};

struct PushesCollection {
  std::vector<Push> pushes;
};

// The reminder's local time of day, and the messages to choose from.
struct PushConfig {
  int Hour = 0;
  int Minute = 0;
  PushesCollection pushesCollection;
};

}  // namespace lookwell
