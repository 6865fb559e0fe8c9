/*
 * Registers the analytics services in a container and links them: the user agent, the request
 * factory with its token, the queue, and the provider whose buffer feeds that queue.
 * AnalyticsInstaller looks up what UserAgentInstaller and WebInstaller add, so it must run after
 * them.
 */
#include "analytics/rest/rest_installers.h"

#include "analytics/rest/queue_processor.h"
#include "analytics/rest/vantrel_provider.h"
#include "analytics/user_agent/user_agent_platforms.h"
#include "analytics/user_agent/user_agent_service.h"
#include "platform/device.h"

namespace lookwell {
namespace {

std::unique_ptr<IUserAgentPlatform> MakeUserAgentPlatform() {
  switch (Device::Current().kind) {
    case DeviceKind::Android: return std::make_unique<AndroidUserAgent>();
    case DeviceKind::Ios: return std::make_unique<iOSUserAgent>();
    // Leaves the switch for the dummy below.
    case DeviceKind::Editor: break;
  }
  return std::make_unique<DummyUserAgent>();
}

}  // namespace

void UserAgentInstaller::InstallBindings(IContainer& container) {
  container.AddInstance(std::make_shared<UserAgentService>(MakeUserAgentPlatform(), version));
}

void WebInstaller::InstallBindings(IContainer& container) {
  // The queue keeps a reference to the factory, so the factory must live as long.
  const auto factory = std::make_shared<RequestFactory>(token);
  container.AddInstance(factory);
  container.AddInstance(std::make_shared<QueueProcessor>(*factory));
}

void AnalyticsInstaller::InstallBindings(IContainer& container) {
  auto* queue = container.GetInstance<QueueProcessor>();
  auto* factory = container.GetInstance<RequestFactory>();
  const auto* userAgent = container.GetInstance<UserAgentService>();
  // Unless all three are there, no provider is added and no request class is registered.
  if (!queue || !factory || !userAgent) return;
  // The settings are copied, but the user agent is held by pointer and must outlive the requests
  // made here.
  factory->RegistrationFactoryMethod<AnalyticRequest>(
      [userAgent, settings = settings](const std::string& token) {
        return std::make_unique<AnalyticRequest>(*userAgent, token, settings);
      });
  const auto provider = std::make_shared<VantrelProvider>(Buffer(*queue));
  container.AddInstance(provider);
  Analytics::RegisterProvider(provider);
}

void VantrelInstaller::InstallBindings(IContainer& container) {
  for (const auto& installer : innerInstallers) installer->InstallBindings(container);
}

}  // namespace lookwell
