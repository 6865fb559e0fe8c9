#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

// The launch cover, which lies over the first second of the run's first menu. Its end is when the
// cloud's progress counts and a new player is asked for consent.
class HideScreenLogoAutomatic : public Component {
 public:
  // The one created last.
  static Handle<HideScreenLogoAutomatic> instance();

  // The cover is still due in this run.
  bool isActive() const;
  void SetIsActive(bool value);
  // Hides the cover for the rest of the run.
  void DisableLaunchScreen();

  Handle<GameObject> LoadsScreen;
  Event<> OnHidden;

 private:
  void OnCreate() override;
  void CloseLaunch();
};

}  // namespace lookwell
