#pragma once

#include "bonus/classic/bonus_level_screen_manager.h"
#include "data/daily/daily_level.h"
#include "play/screens/level_result_screen.h"
#include "play/screens/result_popup.h"

namespace lookwell {

class ScreenManager;

// The view of a bonus level's result. Its next button leads to the storage of bonus levels.
class BonusResultPopup : public ResultPopup {
 public:
  // Offers the next button only for a full result.
  void EnableNextBtn(int starsCount);

  // Sharing is not offered, so it does nothing.
  Handle<PushButton> shareButton;

 private:
  void NextButtonOnClick() override;
};

class BonusLoosePopup : public BonusResultPopup {};

class BonusWinPopup : public BonusResultPopup {
 public:
  // For the calendar's Loaded event: turns the calendar to the day of LevelData, once.
  void OnScreenManagerLoaded(ScreenManager& calendarScene);

  DailyLevel LevelData;

 private:
  void HomeButtonOnClick() override;
  void GetSecondsOnClick() override {}
};

class BonusLoosePopupScreen
    : public LevelResultScreen<BonusLoosePopupScreen, BonusLevelScreenManager, BonusLoosePopup> {};

// Both bonus scenes have it. Once open, it stays until its scene ends.
class BonusWinPopupScreen
    : public LevelResultScreen<BonusWinPopupScreen, BonusLevelScreenManager, BonusWinPopup> {
 private:
  std::vector<Click> ForwardedClicks() const override {
    return {&ResultEvents::ClickReplay, &ResultEvents::ClickMore};
  }
  void OnOpen() override;
  void OnClose() override {}
};

}  // namespace lookwell
