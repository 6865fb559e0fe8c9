#pragma once

#include <string>
#include <vector>

#include "analytics/rest/analytic_request.h"
#include "engine/core/handle.h"
#include "foundation/container/service_installer.h"

namespace lookwell {

// Adds the UserAgentService, over the platform that suits the device.
class UserAgentInstaller : public ServiceInstaller {
 public:
  void InstallBindings(IContainer& container) override;

  std::string version;
};

// Adds the RequestFactory and the QueueProcessor.
class WebInstaller : public ServiceInstaller {
 public:
  void InstallBindings(IContainer& container) override;

  std::string token;
};

// Adds the VantrelProvider. It needs the services of the two installers above.
class AnalyticsInstaller : public ServiceInstaller {
 public:
  void InstallBindings(IContainer& container) override;

  Analytics::Settings settings;
};

// Runs the installers of the REST analytics, in order.
class VantrelInstaller : public ServiceInstaller {
 public:
  void InstallBindings(IContainer& container) override;

  std::vector<Handle<ServiceInstaller>> innerInstallers;
};

}  // namespace lookwell
