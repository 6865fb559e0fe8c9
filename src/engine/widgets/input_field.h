#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "engine/widgets/control.h"

namespace lookwell {

class Text;

// One line that the player types into after tapping it, until Enter or a tap elsewhere.
class InputField : public Control, public IPointerClickHandler {
 public:
  const std::string& GetText() const { return text; }
  void SetText(const std::string& value);
  bool IsFocused() const { return isFocused; }

  void OnPointerClick(const PointerEvent&) override { SetFocused(IsInteractable()); }

  Handle<Text> label;
  // Optional: shown while the field is empty and idle.
  Handle<GameObject> placeholder;
  Event<std::string> EndEdit;

 private:
  void OnEnable() override { Show(); }
  void OnStep() override;
  void OnDisable() override { SetFocused(false); }
  void SetFocused(bool focused);
  void Show();

  std::string text;
  bool isFocused = false;
};

}  // namespace lookwell
