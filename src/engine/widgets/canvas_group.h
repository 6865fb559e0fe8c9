#pragma once

#include "engine/objects/game_object.h"

namespace lookwell {

// Fades, or takes out of the pointers' way, its object and everything below it.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { Object().SetVisibleValue(alpha, value); }

  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { Object().SetVisibleValue(blocksRaycasts, value); }

  // While off, the controls below still stop pointers but do not react.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  DrawingRole RoleInDrawing() const override { return DrawingRole::Group; }

 private:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

}  // namespace lookwell
