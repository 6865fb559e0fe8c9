/*
 * Forwards sign-in calls to the platform's CloudGames service, which is looked up anew for each
 * call and may be absent. Login takes the same route on both systems, through Authenticate, whose
 * answer sets isLogged before telling the caller.
 */
#include "data/cloud/native_play_provider.h"

#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "platform/cloud/cloud_games.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace lookwell {

bool NativePlayProvider::IsServiceEnabled() {
  const auto* service = Platform::Find<CloudGames>();
  return service && service->IsSupported();
}

void NativePlayProvider::Init() {
  if (auto* service = Platform::Find<CloudGames>()) service->Activate();
}

void NativePlayProvider::Login(std::function<void(bool)> complete) {
  if (Device::Current().kind == DeviceKind::Ios) return LoginIOS(std::move(complete));
  LoginAndoid(std::move(complete));
}

void NativePlayProvider::Authenticate(std::function<void(bool)> complete) {
  // Holding shared_from_this keeps the provider alive until the answer comes, so the provider must
  // be owned by a shared_ptr.
  const auto answer = [self = shared_from_this(), complete](bool success,
                                                            const std::string& error) {
    if (!success)
      Log::Error("[PlayService] Не удалось подключиться к Play Service: {}", OutsideText(error));
    self->isLogged = success;
    if (complete) complete(success);
  };
  auto* service = Platform::Find<CloudGames>();
  // Without a service the same answer runs at once with false, so the caller still hears back.
  service ? service->Authenticate(answer) : answer(false, "this device has no games service");
}

void NativePlayProvider::LogOut() {
  if (auto* service = Platform::Find<CloudGames>()) service->SignOut();
}

}  // namespace lookwell
