#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"

namespace lookwell {

class GameObject;

// The scenes by name. Loading one destroys the open one, apart from objects kept across scenes.
class Scenes {
 public:
  // Gets the scene's empty root, which is as large as the canvas.
  using Builder = std::function<void(GameObject& root)>;

  static void Register(std::string name, Builder builder);
  static std::vector<std::string> Names();
  static const std::string& ActiveName();
  // Game time since the open scene was loaded.
  static double SecondsSinceLoad();

  // At the end of this frame; of several requests the last wins. An unknown name is only logged.
  static void Load(std::string name);
  // The open scene runs for one more frame. The task completes once the load has happened.
  static Task<> LoadAsync(std::string name);
  // For the first scene, outside any frame: runs its creation hooks, but not yet its start hooks.
  static void LoadNow(const std::string& name);

 private:
  friend class Application;
  static void LoadRequested();
};

}  // namespace lookwell
