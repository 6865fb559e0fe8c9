#pragma once

#include "engine/widgets/text.h"
#include "localization/text_localizer.h"

namespace lookwell {

// Localizes its object's Text and gives it the default font:
// `Add<UITextLocalizer>(Keys::button_ok)`.
class UITextLocalizer : public TextLocalizer<Text> {
 public:
  using TextLocalizer::TextLocalizer;

  void SetText(const std::string& text) override;
  std::string GetText() override { return TextMesh().GetText(); }
};

}  // namespace lookwell
