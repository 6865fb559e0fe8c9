#pragma once

#include <functional>
#include <string>

#include "platform/cloud/saved_game_client.h"

namespace lookwell {

// The device's games service: the player's account and, behind it, the saved games.
class CloudGames {
 public:
  virtual ~CloudGames() = default;

  virtual bool IsSupported() const = 0;

  // Starts the service with saved games enabled; signing in fails before this.
  virtual void Activate() = 0;

  // Answers later, on the main thread.
  virtual void Authenticate(std::function<void(bool success, const std::string& error)> done) = 0;
  virtual void SignOut() = 0;

  // Null while nobody is signed in.
  virtual SavedGameClient* SavedGames() = 0;
};

}  // namespace lookwell
