#pragma once

#include "daily/screen_manager.h"
#include "data/daily/bonus_level_data.h"

namespace lookwell {

class PushButton;

// Offers a finished month's bonus level, over the calendar.
class MonthCompleteScreen : public ScreenViewView<BonusLevelData> {
 public:
  static Event<BonusLevelData>& BonusLevelChoosed();

  Handle<PushButton> _buttonBonusLevel;
  Handle<PushButton> _buttonHome;

 private:
  void OnCreate() override;
  void ButtonHomeOnClick();
  void ButtonBonusLevelOnClick() { BonusLevelChoosed().Raise(Data); }
};

}  // namespace lookwell
