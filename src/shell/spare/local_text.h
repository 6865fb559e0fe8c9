#pragma once

#include "engine/core/handle.h"
#include "engine/widgets/text.h"

namespace lookwell {

// Marks a text with an index and a style, and leaves it as it is. UITextLocalizer localizes.
class LocalText : public Component {
 public:
  int indexLocal = 0;
  bool isTextMeshPro = false;
  bool isUppercaseAndBold = false;
  // The text on its object, once it is created.
  Handle<Text> text;

 private:
  void OnCreate() override { text = Object().Get<Text>(); }
};

// The same, with one more style.
class LocalizationText : public LocalText {
 public:
  bool isUppercase = false;
};

}  // namespace lookwell
