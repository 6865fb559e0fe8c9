#pragma once

#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// Loads the level scene of the current game mode. The first one lasts the whole run.
class LevelController : public PersistentSingleton<LevelController> {
 public:
  void ShowNextLevel();

  // Every normal level has been played.
  bool isLastLevel() const;
  bool isTablet() const;

 private:
  void OnCreate() override { SetInstance(*this); }
};

}  // namespace lookwell
