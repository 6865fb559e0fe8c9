/*
 * Shows one month's progress as text, slider and icon, all set anew by each SetData, and passes a
 * tap on the icon on as an event.
 */
#include "daily/calendar/month_progressbar.h"

#include <fmt/core.h>

#include "data/daily/bonus_level_data.h"
#include "data/daily/config.h"
#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace lookwell {

void MonthProgressbar::SetData(int completedDays, int totalDays,
                               const BonusLevelData& bonusLevelData) {
  _textIndicator->SetText(fmt::format("{0}/{1} ", completedDays, totalDays));
  if (bonusLevelData.Available) {
    // A month without a config gives null and gets the general sprite.
    const MonthConfig* month = Config::GetMonthConfig(bonusLevelData);
    _imageComplete->SetSprite(month ? month->Logo() : _spriteComplete);
  } else {
    _imageComplete->SetSprite(_spriteIncomplete);
  }
  _buttonIcon->SetInteractable(bonusLevelData.Available);
  // The range goes first, since the new value may lie beyond the last month's: 30 of 31 after a
  // month of 28.
  _slider->SetRange(0, totalDays);
  _slider->SetValue(completedDays);
}

void MonthProgressbar::OnCreate() {
  _buttonIcon->Clicked.Subscribe(*this, [this] { OnClickButtonIcon(); });
}

}  // namespace lookwell
