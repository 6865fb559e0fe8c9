#pragma once

#include "engine/core/event.h"
#include "ui/popups/base_popup.h"

namespace lookwell {

class PushButton;

// Tells the player that every normal level has been played, and what else there is.
class LastLevelPopup : public BasePopup {
 public:
  static Event<>& ClickMoreGames();

  Handle<PushButton> buttonOk;
  Handle<PushButton> buttonMoreGames;
  Handle<PushButton> buttonDailyChallenge;

 private:
  void OnCreate() override;
};

}  // namespace lookwell
