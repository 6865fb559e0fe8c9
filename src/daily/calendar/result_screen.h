#pragma once

#include "daily/screen_manager.h"
#include "data/daily/daily_level.h"
#include "engine/graphics/sprite.h"

namespace lookwell {

class Image;
class PushButton;

// A won stage as the calendar scene shows it, with the way on to the next one or to the calendar.
class ResultScreen : public ScreenViewView<DailyLevel> {
 public:
  // The next stage of a day was asked for, here or on the win popup.
  static Event<DailyLevel>& LevelChoosed();

  Handle<PushButton> _buttonHome;
  Handle<PushButton> _buttonContinue;
  Handle<Image> _imageRibbonStars;
  Sprite _spriteRibbonStar1;
  Sprite _spriteRibbonStar2;
  Sprite _spriteRibbonStar3;

 private:
  void OnCreate() override;
  // Throws std::out_of_range, and stays closed, for a stage that has no ribbon.
  void OnOpen() override;
  const Sprite& Ribbon() const;
  void ButtonGoToMainScreen();
  void ButtonContinueOnClick();
};

}  // namespace lookwell
