#pragma once

#include "data/cloud/play_provider.h"

namespace lookwell {

// The editor's sign-in, which always succeeds.
class DummyPlayProvider final : public IPlayProvider {
 public:
  bool IsLogged() const override { return isLogged; }
  void Init() override;
  void Login(std::function<void(bool)> complete) override;
  void LogOut() override {}
  void CancelEntryReset() {}

 private:
  bool isLogged = false;
};

}  // namespace lookwell
