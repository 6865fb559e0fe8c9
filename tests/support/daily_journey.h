#pragma once

#include <set>

#include "daily/daily_challenge_manager.h"
#include "engine/time/clock.h"
#include "support/level_journey.h"

namespace lookwell {

// A journey of a player who knows the daily challenge. Today is 14 March 2026 unless changed.
class DailyJourney : public LevelJourney {
 protected:
  static constexpr char kCalendar[] = "DailyChallengeScene";

  static DailyChallengeData& Progress() { return DailyChallengeManager::Data(); }

  static void FinishMonth(int year, int month, const std::set<int>& openDays = {}) {
    for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
      if (!openDays.contains(day)) Progress().SetDailyLevelProgress(year, month, day, 3);
    }
  }

  // Past the welcome pages, having been here earlier today; `history` adds what has been played.
  void StartAsRegular(Action history = {}) {
    const Action beforeBoot = options.beforeBoot;
    options.beforeBoot = [=] {
      Progress().SetNeedShowWelcomePopup(false);
      Progress().SetNeedAutoStartLevel(false);
      Progress().SetLastOpenTime();
      if (history) history();
      if (beforeBoot) beforeBoot();
    };
    StartAtLevel(2);
    options.beforeBoot = beforeBoot;
  }

  // With today finished, which is when the daily button shows the calendar.
  void StartInCalendar(Action history = {}) {
    StartAsRegular([=] {
      const DateTime today = Clock::Today();
      Progress().SetDailyLevelProgress(today.Year(), today.Month(), today.Day(), 3);
      if (history) history();
    });
    Tap("DailyLevelBtn");
    WaitForTarget("_buttonPlay");
  }

  void TapDay(int day) {
    for (const auto& shown : Look().texts) {
      if (shown.text == std::to_string(day)) return Tap(shown.rect.Center());
    }
    throw std::runtime_error(fmt::format("The calendar shows no day {}", day));
  }
};

}  // namespace lookwell
