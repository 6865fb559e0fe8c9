/*
 * Shows a localized text and applies the default font, unless a SetFontDefault on the object has
 * its flag cleared.
 */
#include "localization/ui_text_localizer.h"

#include "localization/localization_settings.h"
#include "localization/set_font_default.h"

namespace lookwell {

void UITextLocalizer::SetText(const std::string& text) {
  TextMesh().SetText(text);
  const auto* marker = Object().Get<SetFontDefault>();
  if (!marker || marker->isDefaultFont) TextMesh().SetFont(Localization::Settings::Fonts().Font());
}

}  // namespace lookwell
