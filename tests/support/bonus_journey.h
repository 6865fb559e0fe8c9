#pragma once

#include "bonus/classic/bonus_level_game_controller.h"
#include "support/daily_journey.h"

namespace lookwell {

// A journey of a player who has finished every day of last month, February 2026.
class BonusJourney : public DailyJourney {
 protected:
  void StartWithFebruaryFinished(Action history = {}) {
    StartInCalendar([history] {
      FinishMonth(2026, 2);
      Progress().SetNeedShowFirstBonusWelcomePopup(false);
      if (history) history();
    });
  }

  // From the calendar, where it costs no video.
  void ChooseFebruary() {
    Tap("_buttonPreviousMonth");
    Tap("_buttonPlay");
  }

  void PlayFebruary(Action history = {}) {
    StartWithFebruaryFinished(std::move(history));
    ChooseFebruary();
    WaitForPlay();
  }

  static BonusLevelGameController& Strip() { return *BonusLevelGameController::instance(); }

  // Over the next two seconds.
  bool StripMoves() {
    const Vec2 before = Strip().Container->Rect().AnchoredPosition();
    Wait(2);
    return Strip().Container->Rect().AnchoredPosition() != before;
  }
};

}  // namespace lookwell
