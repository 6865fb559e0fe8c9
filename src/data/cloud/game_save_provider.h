#pragma once

#include <string>

namespace lookwell {

// Mirrors the player's progress to one saved game in the cloud.
class IGameSave {
 public:
  virtual ~IGameSave() = default;

  virtual void Init(std::string name) = 0;
  // The first read after signing in.
  virtual void InitialLoadSavings() = 0;
  virtual void LoadSavings() = 0;
  // Merges the copy last read, when it is ahead of the device.
  virtual void FetchSavings() = 0;
  virtual void Save() = 0;
};

}  // namespace lookwell
