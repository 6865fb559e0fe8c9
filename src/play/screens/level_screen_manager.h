#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/process_state.h"
#include "play/cross_promo/cross_promo_instance_manager.h"

namespace lookwell {

// The root of a level scene.
class LevelScreenManager : public Component {
 public:
  CrossPromoInstanceManager CrossPromoManager;

 protected:
  static void NameScreenInCrashReports(const std::string& name);
};

// The root of one mode's scene, which tells the mode's flow when it comes and goes. Root has the
// constant kScreenName.
template <class Root>
class LevelScreenManagerOf : public LevelScreenManager {
 public:
  static Event<Root&>& Loaded() { return ProcessState<RootEvents>().loaded; }
  static Event<Root&>& Unloaded() { return ProcessState<RootEvents>().unloaded; }

 private:
  struct RootEvents {
    Event<Root&> loaded;
    Event<Root&> unloaded;
  };

  void OnStart() override {
    Loaded().Raise(static_cast<Root&>(*this));
    NameScreenInCrashReports(Root::kScreenName);
  }
  void OnDestroy() override { Unloaded().Raise(static_cast<Root&>(*this)); }
};

}  // namespace lookwell
