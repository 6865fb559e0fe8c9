#pragma once

#include <functional>

namespace lookwell {

// Signs the player in to the cloud games service.
class IPlayProvider {
 public:
  virtual ~IPlayProvider() = default;

  // Whether the last attempt succeeded.
  virtual bool IsLogged() const = 0;
  virtual void Init() = 0;
  // The callback may be empty.
  virtual void Login(std::function<void(bool)> complete) = 0;
  virtual void LogOut() = 0;
};

}  // namespace lookwell
