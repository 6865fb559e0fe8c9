#pragma once

#include "content/daily/level_manager.h"
#include "daily/level_choices.h"
#include "daily/open_intents.h"
#include "data/daily/daily_challenge_data.h"
#include "engine/async/task.h"
#include "engine/core/event.h"

namespace lookwell {

class ScreenManager;

// The way into the daily challenge, and the switchboard of its calendar scene. A request that needs
// the scene while another is open loads it, and is carried out once its root has started.
class DailyChallengeManager {
 public:
  // Once, before the first month is fetched.
  static void Init();

  static DailyChallengeData& Data() { return DailyChallengeData::Current(); }
  static void SetData(std::unique_ptr<DailyChallengeData> data) {
    DailyChallengeData::SetCurrent(std::move(data));
  }
  static lookwell::LevelManager& LevelManager() { return lookwell::LevelManager::Current(); }
  // The day last selected in the calendar or started automatically; all zero until then.
  static DailyLevel DailyLevelSelected();
  static int& StartMonth() { return Config::Calendar().StartMonth; }
  static int& StartYear() { return Config::Calendar().StartYear; }

  // Waits for this month's content, then starts today's next stage or shows the calendar.
  static void TryOpenDailyScene();
  // Today's month may have begun since start-up.
  static void RegisterCurrentMonth();

  // With checkNewMonth it refuses, and answers false, while today's month is not registered.
  static bool OpenMainScreen(MainScreenOpenIntent intent, bool checkNewMonth);
  static void OpenResultScreen(DailyLevel level);
  static void OpenMonthCompleteScreen(BonusLevelData bonusLevel);
  static void OpenBonusStorage(bool withTutorial);
  static void AutoStartCurrentLevel();

  // A finished day offers its third stage again.
  static DailyLevel StageToPlay(const DailyLevelViewData& day);
  static int GetCompletedLevelForMonth(int year, int month, int daysInMonth);

  static bool IsMonthLoaded(YearAndMonth month);
  // Waits behind the curtain, which the completion has to take away. When the month does not come
  // it shows the load-error popup instead, and answers false. The wait ends with its owner, and
  // then takes the curtain away itself.
  static Task<bool> AwaitLoadingMonthConfig(const Lifetime& owner, Action onCompleteLoading,
                                            YearAndMonth month);

  static Event<const DailyLevelChossedEventArgs&>& DailyLevelChossed();
  static Event<const BonusLevelChossedEventArgs&>& BonusLevelChossed();
  static Event<>& CalendarScreenOpened();
  static Event<>& StorageScreenOpened();
  static Event<>& Exit();

 private:
  static Routine AwaitConnection(bool hasConnection);
  static void OpenDailyChallenge();
  static void ShowErrorPopup();
  static void RetryDownload();
  static void ExitToMainMenu();

  static void ScreenManagerOnLoaded(ScreenManager& root);
  static void ScreenManagerOnUnloaded(ScreenManager& root);
  static void MainScreenOnLevelChoosed(DailyLevel level);
  static void ResultScreenContinueShoosed(DailyLevel level) { MainScreenOnLevelChoosed(level); }
  static void BonusListElementOnClick(BonusLevelData bonusLevel);
  static void DayViewOnSelected(DailyLevel level);
  static void MainScreenOnExit() { Exit().Raise(); }
  static void OpenStorageFromCalendar();
};

}  // namespace lookwell
