#pragma once

#include "daily/open_intents.h"
#include "daily/screen_manager.h"
#include "engine/async/task.h"

namespace lookwell {

class CalendarView;
class MonthProgressbar;
struct MonthSelectedEventArgs;
class PopupManager;
class PushButton;
class Text;

// The calendar. Play starts the selected day's next stage, or the bonus level of a finished month.
class MainScreen : public ScreenViewView<MainScreenOpenIntent> {
 public:
  static Event<DailyLevel>& LevelChoosed();
  static Event<BonusLevelData>& BonusLevelChoosed();
  static Event<>& OpenStorageClicked();
  static Event<>& Exit();

  // The way to the menu, for the other screens of the daily challenge too.
  static void ButtonHomeOnClick() { Exit().Raise(); }

  Handle<PushButton> _buttonHome;
  Handle<PushButton> _buttonInfo;
  Handle<PushButton> _buttonPlay;
  Handle<Text> _textButtonPlay;
  Handle<lookwell::CalendarView> CalendarView;
  Handle<MonthProgressbar> _monthProgressbar;
  // What shrinks on a tall screen.
  Handle<GameObject> Container;
  Handle<PopupManager> popupManager;

 private:
  void OnCreate() override;
  void OnOpen() override;

  void ButtonInfoOnClick();
  Task<> ButtonPlayOnClick();
  void OnClickOpenStorage() { OpenStorageClicked().Raise(); }
  void PopupManager_OnBackClick();
  void CalendarViewOnMonthSelected(MonthSelectedEventArgs args);
  void CheckOnBonusLevelAvailable();

  bool _completedMonth = false;
};

}  // namespace lookwell
