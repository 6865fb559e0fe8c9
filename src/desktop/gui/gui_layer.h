#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/input/input.h"
#include "engine/objects/component.h"

struct ImGuiContext;

namespace lookwell {

class Application;

// Runs Dear ImGui over the game while ImmediateGui is wanted, and does not exist otherwise. Each of
// its windows is shown as a picture in the scene tree, so it appears in screenshots as it does on
// the screen, and stops the pointers that land on it.
class GuiLayer : public Component {
 public:
  // After every frame of the engine.
  static void Run(Application& application);

 private:
  class Panel;

  void OnCreate() override;
  void OnDestroy() override;
  void FeedInput();
  void CaptureKeysWhileTyping();
  void ShowWindows();

  ImGuiContext* context = nullptr;
  std::vector<Handle<Panel>> panels;
  // Exists while a text field has the keys.
  std::optional<Lifetime> typing;
  std::vector<Key> pressedKeys;
};

}  // namespace lookwell
