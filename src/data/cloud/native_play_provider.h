#pragma once

#include <memory>

#include "data/cloud/play_provider.h"

namespace lookwell {

// Signs in through the device's own games service, on Android and iOS alike.
class NativePlayProvider final : public IPlayProvider,
                                 public std::enable_shared_from_this<NativePlayProvider> {
 public:
  static bool IsServiceEnabled();

  bool IsLogged() const override { return isLogged; }
  void Init() override;
  void Login(std::function<void(bool)> complete) override;
  // IsLogged keeps its value.
  void LogOut() override;

 private:
  void LoginAndoid(std::function<void(bool)> complete) { Authenticate(std::move(complete)); }
  void LoginIOS(std::function<void(bool)> complete) { Authenticate(std::move(complete)); }
  void Authenticate(std::function<void(bool)> complete);

  bool isLogged = false;
};

}  // namespace lookwell
