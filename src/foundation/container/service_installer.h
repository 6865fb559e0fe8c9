#pragma once

#include "engine/objects/game_object.h"
#include "foundation/container/container.h"

namespace lookwell {

class IInstaller {
 public:
  virtual ~IInstaller() = default;
  // Adds its services, and may look up those of earlier installers.
  virtual void InstallBindings(IContainer& container) = 0;
};

// An installer that the boot scene lists on the ProjectContext.
class ServiceInstaller : public Component, public IInstaller {};

}  // namespace lookwell
