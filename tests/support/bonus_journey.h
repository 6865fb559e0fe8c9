#pragma once

#include "bonus/classic/bonus_level_game_controller.h"
#include "platform/files.h"
#include "support/daily_journey.h"

namespace lookwell {

// A journey of a player who has finished every day of last month, February 2026.
class BonusJourney : public DailyJourney {
 protected:
  // Before the start. The switch is on in the cached configuration, and no fetch turns it off.
  void SwitchToZoomIt() {
    Files::Write(dataFolder / "Configs/firebaseConfig.json", R"({"NewBonusLvlLogic": true})");
    options.beforeBoot = [] {
      Platform::Get<services::LocalServices>().SetFault(services::Service::RemoteConfig,
                                                        services::Fault::Down);
    };
  }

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
