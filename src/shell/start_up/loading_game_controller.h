#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

// Brings up the game's services from the boot scene, in a fixed order, and takes the steps that
// wait for the remote values. The first one lasts the whole run.
class LoadingGameController : public Component {
 public:
  static Handle<LoadingGameController> Instance();
  // Raised with the outcome of signing in a player who has signed in before.
  static Event<bool>& OnLogin();

  bool IsLoadingScreen() const { return isLoadingScreen; }
  void SetIsLoadingScreen(bool value) { isLoadingScreen = value; }

 private:
  void OnCreate() override;
  void Init();
  void FirebaseConfig_Loaded(bool isSuccessInit);
  void LoginPlayServices();

  bool isLoadingScreen = false;
  bool isLoggedOnce = false;
};

}  // namespace lookwell
