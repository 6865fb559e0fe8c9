/*
 * Makes text widgets, either with a fixed text or with a localizer that supplies it.
 */
#include "scenes/kit/labels.h"

#include "localization/ui_text_localizer.h"
#include "scenes/kit/theme.h"

namespace lookwell::kit {
namespace {

constexpr float kShadowDropEms = 0.06f;

}  // namespace

Text& Label(GameObject& parent, std::string name, const std::string& text, float size, Color color,
            const Spot& spot) {
  Text& label = Group(parent, std::move(name), spot).Add<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  return label;
}

Text& KeyLabel(GameObject& parent, std::string name, std::string key, float size, Color color,
               const Spot& spot) {
  // The label starts empty, and its text is left to the localizer.
  Text& label = Label(parent, std::move(name), "", size, color, spot);
  label.Object().Add<UITextLocalizer>(std::move(key));
  return label;
}

Text& Shadowed(Text& label) {
  // The drop is worked out once from the current font size, 3 for a size of 50, so set the size
  // before calling this.
  label.SetShadow(theme::kNavy.WithAlpha(0.7f), label.FontSize() * kShadowDropEms);
  return label;
}

}  // namespace lookwell::kit
