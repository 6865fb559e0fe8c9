#pragma once

#include "engine/objects/component.h"

namespace lookwell {

// The settings button with which a player on an iPhone turns the cloud copy on.
class SaveProgress : public Component {
 public:
  // 1 once the player has signed in; start-up then signs in by itself.
  static int isSaved();
  static void SetIsSaved(int value);

  // Shows the button only where it has something to offer.
  void Init();
  void Save();
};

}  // namespace lookwell
