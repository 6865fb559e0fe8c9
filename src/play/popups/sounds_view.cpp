/*
 * Draws one switch from the state it is given and raises Click when pressed. It does not flip
 * itself: its look changes when the owner calls SetState again.
 */
#include "play/popups/sounds_view.h"

#include <algorithm>

#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "localization/localization_settings.h"
#include "ui/audio/on_click.h"

namespace lookwell {

void SoundsView::SetState(bool isActive, const std::string& labelOn, const std::string& labelOff) {
  image->SetSprite(isActive ? spriteOn : spriteOff);
  imageFace->SetColor(isActive ? colorOn : colorOff);
  // A copy, because the blanks are replaced in place.
  std::string label = isActive ? labelOn : labelOff;
  std::ranges::replace(label, ' ', '\n');
  labelHeader->SetText(label);
  labelHeader->SetFont(Localization::Settings::Fonts().defaultFont);
}

void SoundsView::OnCreate() {
  OnClickWithSound(*button, *this, [this] { Click.Raise(); });
}

}  // namespace lookwell
