#pragma once

#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// Loads the level scene of the current game mode. The first one lasts the whole run.
class LevelController : public PersistentSingleton<LevelController> {
 public:
  void ShowNextLevel();

  // Every normal level of the catalogue has been played; never while the catalogue is unknown.
  bool isLastLevel() const;
  bool isTablet() const;

 private:
  void OnCreate() override { SetInstance(*this); }
};

}  // namespace lookwell
