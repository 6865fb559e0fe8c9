#pragma once

#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// Watches the back key for the whole run, after the scene's PopupManager has had its turn.
// It also runs the game in slow motion while P is held.
class NativeBackButtonManager : public PersistentSingleton<NativeBackButtonManager> {
 public:
  Event<> OnBackButtonClicked;

 private:
  void OnCreate() override { SetInstance(*this); }
  void OnLateStep() override;
};

}  // namespace lookwell
