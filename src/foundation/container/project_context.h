#pragma once

#include <vector>

#include "foundation/container/base_container.h"
#include "foundation/container/service_installer.h"
#include "foundation/singletons/service_singleton.h"

namespace lookwell {

// The boot scene's host of the service container: installs the services, initialises them, opens
// the menu, and ticks them for the rest of the run.
class ProjectContext : public ServiceSingleton<ProjectContext> {
 public:
  template <class T>
  static T* GetInstance() {
    return Instance()._container.GetInstance<T>();
  }

  std::vector<Handle<ServiceInstaller>> installers;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override { _container.Tick(); }
  void OnDestroy() override { _container.Dispose(); }

  BaseContainer _container;
};

}  // namespace lookwell
