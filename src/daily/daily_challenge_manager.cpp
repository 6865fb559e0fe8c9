/*
 * Stands between the screens of the calendar scene and the rest of the game. TryOpenDailyScene
 * starts the month's load, AwaitConnection waits for it, and OpenDailyChallenge then picks a stage
 * or the calendar. A request for a screen is served at once if the scene's root is there;
 * otherwise it is parked in ManagerState while the scene loads, and ScreenManagerOnLoaded repeats
 * it. In the other direction, a level chosen on a screen is completed with data from the level
 * manager and raised again as this class's own event.
 */
#include "daily/daily_challenge_manager.h"

#include "daily/calendar/day_view.h"
#include "daily/calendar/main_screen.h"
#include "daily/calendar/month_complete_screen.h"
#include "daily/calendar/result_screen.h"
#include "daily/screen_manager.h"
#include "daily/storage/bonus_level_storage_screen.h"
#include "engine/core/process_state.h"
#include "engine/objects/scenes.h"
#include "engine/objects/template.h"
#include "engine/resources.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "foundation/logger.h"
#include "foundation/main_thread.h"
#include "foundation/scene_names.h"
#include "platform/network_reachability.h"
#include "platform/platform.h"
#include "play/popups/error_popup.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

// Shared by the wait at the entrance and the wait for a chosen month.
constexpr double kMonthWaitSeconds = 10;
// Used by the wait for a chosen month; the entrance looks every frame instead.
constexpr double kMonthPollSeconds = 0.1;
// Caps StageToPlay, so a finished day offers its last stage again.
constexpr int kLastOfferedStage = 3;

// Lives as long as the process, so requests and the selected day survive a change of scene. The
// root is set only between the calendar scene's loading and unloading, and its absence is what
// makes a request wait.
struct ManagerState {
  DailyLevel dailyLevelSelected;
  Handle<ScreenManager> root;
  // Set by the first tap and cleared when AwaitConnection has finished waiting.
  bool isEntering = false;
  // Owns the subscriptions to the load-error popup.
  Lifetime errorAnswer;

  // Requests that wait for the calendar scene.
  std::optional<MainScreenOpenIntent> mainScreen;
  std::optional<DailyLevel> resultScreen;
  std::optional<BonusLevelData> monthCompleteScreen;
  bool autoStart = false;
  // Optional, because true and false are both real requests and only an empty value means none.
  std::optional<bool> storageWithTutorial;

  Event<const DailyLevelChossedEventArgs&> dailyLevelChossed;
  Event<const BonusLevelChossedEventArgs&> bonusLevelChossed;
  Event<> calendarScreenOpened;
  Event<> storageScreenOpened;
  Event<> exit;
};

ManagerState& State() { return ProcessState<ManagerState>(); }

// Parks the request and loads the scene that will serve it. A second request of the same kind
// before the scene is up replaces the first.
template <class Slot, class Request>
void DeferToCalendarScene(Slot& pending, Request request) {
  pending = request;
  Scenes::Load(SceneNames::kDailyChallenge);
}

bool HasConnection() {
  const auto* network = Platform::Find<NetworkReachability>();
  // A platform without the reachability service counts as connected, so the player gets the wait
  // rather than an immediate error.
  return !network || network->Current() != NetworkReachability::Route::None;
}

// Other months do not count: a broken one in the past must not shut the player out of today.
bool HasCurrentMonthArrived() {
  const DateTime today = Config::CurrentDate();
  const auto& months = LevelManager::Current().MonthLevels;
  const auto month = months.find({today.Year(), today.Month()});
  // Being listed is not enough: the month counts only once its config has come from the remote
  // side.
  return month != months.end() && month->second.State == BaseConfig::ConfigState::FromRemote;
}

void ShowWaitingCurtain() {
  TransitionScreen::DoShow();
  TransitionScreen::DoAnimate();
}

// The curtain of a wait for a month, which the wait takes away unless it hands it on: a wait whose
// scene has gone ends in the middle, and must not leave the curtain over the next scene.
class MonthWaitCurtain {
 public:
  MonthWaitCurtain() { ShowWaitingCurtain(); }
  // A copy would hide the curtain a second time, perhaps over another screen.
  MonthWaitCurtain(const MonthWaitCurtain&) = delete;
  MonthWaitCurtain& operator=(const MonthWaitCurtain&) = delete;
  ~MonthWaitCurtain() {
    if (isHeld) TransitionScreen::DoHide();
  }

  void HandOn() { isHeld = false; }

 private:
  bool isHeld = true;
};

}  // namespace

void DailyChallengeManager::Init() {
  // Loading may convert a legacy file, which belongs to start-up and not to the first tap.
  Data();

  // The events belong to the process and not to a screen, so subscribing once here serves every
  // calendar scene that is loaded later.
  const Lifetime& process = Lifetime::Process();
  ScreenManager::Loaded().Subscribe(process, ScreenManagerOnLoaded);
  ScreenManager::Unloaded().Subscribe(process, ScreenManagerOnUnloaded);
  MainScreen::LevelChoosed().Subscribe(process, MainScreenOnLevelChoosed);
  MainScreen::BonusLevelChoosed().Subscribe(process, BonusListElementOnClick);
  MainScreen::OpenStorageClicked().Subscribe(process, OpenStorageFromCalendar);
  MainScreen::Exit().Subscribe(process, MainScreenOnExit);
  MonthCompleteScreen::BonusLevelChoosed().Subscribe(process, BonusListElementOnClick);
  ResultScreen::LevelChoosed().Subscribe(process, ResultScreenContinueShoosed);
  DayView::Selected().Subscribe(process, DayViewOnSelected);
}

DailyLevel DailyChallengeManager::DailyLevelSelected() { return State().dailyLevelSelected; }

void DailyChallengeManager::TryOpenDailyScene() {
  // The exchange gives back the old value: the first tap reads false and goes on, a second during
  // the wait reads true and stops.
  if (std::exchange(State().isEntering, true)) return;
  RegisterCurrentMonth();
  // The connection is looked at once, at the tap. If it drops during the wait, only the deadline
  // ends that wait.
  MainThread::Instance().StartRoutine(AwaitConnection(HasConnection()));
}

void DailyChallengeManager::RegisterCurrentMonth() {
  LevelManager().StartMonthConfigLoad(Config::CurrentDate());
}

bool DailyChallengeManager::OpenMainScreen(MainScreenOpenIntent intent, bool checkNewMonth) {
  // Refuses with false and opens nothing when a new month is available; callers that pass
  // checkNewMonth as false skip this test.
  if (checkNewMonth && LevelManager().AvailableNewMonth()) return false;
  if (State().root) {
    // Tells listeners that the player is in the calendar, which decides where a bonus level leads
    // back to.
    CalendarScreenOpened().Raise();
    Data().SetNeedAutoStartLevel(false);
    State().root->MainScreen->Open(intent);
  } else {
    // The event and the flag above are left for the repeated call after loading, so true here
    // means only that the request is parked.
    DeferToCalendarScene(State().mainScreen, intent);
  }
  return true;
}

void DailyChallengeManager::OpenResultScreen(DailyLevel level) {
  if (!State().root) return DeferToCalendarScene(State().resultScreen, level);
  State().root->ResultScreen->Open(level);
}

void DailyChallengeManager::OpenMonthCompleteScreen(BonusLevelData bonusLevel) {
  if (!State().root) return DeferToCalendarScene(State().monthCompleteScreen, bonusLevel);
  State().root->MonthCompleteScreen->Open(bonusLevel);
}

void DailyChallengeManager::OpenBonusStorage(bool withTutorial) {
  if (!State().root) return DeferToCalendarScene(State().storageWithTutorial, withTutorial);
  StorageScreenOpened().Raise();
  State().root->BonusLevelStorageScreen->Open(BonusLevelStorageScreenIntent(withTutorial));
}

void DailyChallengeManager::AutoStartCurrentLevel() {
  if (!State().root) return DeferToCalendarScene(State().autoStart, true);

  const DailyLevel level = StageToPlay(Data().GetDailyLevel(Config::CurrentDate()));
  const Action start = [level] {
    // The day is selected first, so whoever hears of the level already finds today's stage in
    // DailyLevelSelected.
    DayViewOnSelected(level);
    MainScreenOnLevelChoosed(level);
  };
  // The month can end while the welcome pages are being read.
  if (LevelManager().AvailableNewMonth()) {
    AwaitLoadingMonthConfig(*State().root, start, {level.Year, level.Month});
  } else {
    start();
  }
}

DailyLevel DailyChallengeManager::StageToPlay(const DailyLevelViewData& day) {
  // With 0 stages completed this gives stage 1, with 2 it gives 3, and with 3 the cap turns 4 back
  // into 3.
  return {day.Year, day.Month, day.Day, std::min(day.CompletedStages + 1, kLastOfferedStage)};
}

int DailyChallengeManager::GetCompletedLevelForMonth(int year, int month, int daysInMonth) {
  int completed = 0;
  // Days count from 1 and include the last one; a length of zero gives 0.
  for (int day = 1; day <= daysInMonth; ++day) {
    completed += Data().GetDailyLevel(year, month, day).Completed();
  }
  return completed;
}

bool DailyChallengeManager::IsMonthLoaded(YearAndMonth month) {
  const MonthData* content = LevelManager().FindMonth(month.first, month.second);
  // A month the level manager does not know counts as not loaded.
  return content && content->IsLoaded();
}

Task<bool> DailyChallengeManager::AwaitLoadingMonthConfig(const Lifetime& /*owner*/,
                                                          Action onCompleteLoading,
                                                          YearAndMonth month) {
  // The first day stands for the whole month.
  LevelManager().StartMonthConfigLoad(DateTime(month.first, month.second, 1));
  MonthWaitCurtain curtain;
  const double deadline = Time::Now() + kMonthWaitSeconds;
  // Loading is tested before the deadline, so a month that arrives during the last pause still
  // succeeds. At 0.1 seconds a pause, 10 seconds allow about 100 looks; a month already loaded
  // goes straight to the callback.
  while (!IsMonthLoaded(month)) {
    if (Time::Now() > deadline) {
      // The popup's answers take the curtain away.
      curtain.HandOn();
      ShowErrorPopup();
      co_return false;
    }
    co_await Seconds(kMonthPollSeconds);
  }
  // Let go before the callback, so the destructor does not disturb a transition that the callback
  // starts.
  curtain.HandOn();
  onCompleteLoading();
  co_return true;
}

Event<const DailyLevelChossedEventArgs&>& DailyChallengeManager::DailyLevelChossed() {
  return State().dailyLevelChossed;
}

Event<const BonusLevelChossedEventArgs&>& DailyChallengeManager::BonusLevelChossed() {
  return State().bonusLevelChossed;
}

Event<>& DailyChallengeManager::CalendarScreenOpened() { return State().calendarScreenOpened; }

Event<>& DailyChallengeManager::StorageScreenOpened() { return State().storageScreenOpened; }

Event<>& DailyChallengeManager::Exit() { return State().exit; }

Routine DailyChallengeManager::AwaitConnection(bool hasConnection) {
  // With the month already here, neither the curtain nor the wait is needed.
  if (!HasCurrentMonthArrived()) {
    ShowWaitingCurtain();
    Utilities::Logger::Msg(hasConnection
                               ? "User has connection await while config would be downloaded"
                               : "User has not connection");
    const double deadline = Time::Now() + kMonthWaitSeconds;
    // Without a connection the loop never runs, and the error popup follows at once.
    while (hasConnection && !HasCurrentMonthArrived() && Time::Now() <= deadline) {
      co_await NextFrame();
    }
  }

  // Cleared on success and failure alike, so the player can tap again after an error.
  State().isEntering = false;
  // Asked afresh, which covers a month that was there from the start as well as one that came
  // during the wait. On failure the curtain stays up for the popup to lie above.
  if (HasCurrentMonthArrived()) {
    Utilities::Logger::Msg("Configs downloaded");
    TransitionScreen::DoHide();
    OpenDailyChallenge();
  } else {
    if (hasConnection) Utilities::Logger::Msg("Time out loading config. Show Error popup");
    ShowErrorPopup();
  }
}

void DailyChallengeManager::OpenDailyChallenge() {
  DailyChallengeData& data = Data();
  const DateTime today = Clock::Today();
  // Worked out before SetLastOpenTime below overwrites the time it is compared with.
  const bool isNewDay = today != data.LastOpenTime().Date();
  const bool offersStage =
      isNewDay || data.NeedAutoStartLevel() || !data.GetDailyLevel(today).Completed();

  // A player who still needs the welcome popup goes to the calendar, which shows it on opening. So
  // does one who returns on the same day with the day completed and no automatic start pending.
  if (offersStage && !data.NeedShowWelcomePopup()) {
    AutoStartCurrentLevel();
  } else {
    OpenMainScreen(MainScreenOpenIntent(Config::CurrentDate()), /*checkNewMonth=*/true);
  }
  if (data.NeedAutoStartLevel()) data.SetNeedAutoStartLevel(false);
  if (isNewDay) data.SetLastOpenTime();
}

void DailyChallengeManager::ShowErrorPopup() {
  const auto* recipe = Resources::Find<Template<ErrorPopup>>(ErrorPopup::kResourceName);
  TransitionScreen::ShowAbove(recipe->Instantiate().Object());
  // Both answers hang on one lifetime, and either handler renews it. That drops the pair, so the
  // next popup does not find old subscriptions and answer twice.
  ErrorPopup::OnRetryClicked().Subscribe(State().errorAnswer, RetryDownload);
  ErrorPopup::OnHomeClicked().Subscribe(State().errorAnswer, ExitToMainMenu);
}

// The month's download keeps trying by itself; the player only has to ask again.
void DailyChallengeManager::RetryDownload() {
  State().errorAnswer.Renew();
  TransitionScreen::DoHide();
}

void DailyChallengeManager::ExitToMainMenu() {
  State().errorAnswer.Renew();
  TransitionScreen::DoHide();
  // From the main scene itself there is nothing to load; taking the curtain away is enough.
  if (Scenes::ActiveName() != SceneNames::kMain) Scenes::Load(SceneNames::kMain);
}

void DailyChallengeManager::ScreenManagerOnLoaded(ScreenManager& root) {
  ManagerState& state = State();
  // Set before the parked requests are repeated; without it each would be parked again and the
  // scene loaded once more.
  state.root = root;
  // The slot is emptied as it is read, here and below, so a request is not repeated at the next
  // load of the scene.
  if (const auto intent = std::exchange(state.mainScreen, {})) {
    // The load is asked for before OpenMainScreen checks for a new month.
    RegisterCurrentMonth();
    OpenMainScreen(*intent, /*checkNewMonth=*/true);
  }
  if (const auto level = std::exchange(state.resultScreen, {})) OpenResultScreen(*level);
  if (const auto month = std::exchange(state.monthCompleteScreen, {})) {
    OpenMonthCompleteScreen(*month);
  }
  if (std::exchange(state.autoStart, false)) AutoStartCurrentLevel();
  if (const auto withTutorial = std::exchange(state.storageWithTutorial, {})) {
    OpenBonusStorage(*withTutorial);
  }
}

// From here on, requests for a screen are parked again instead of reaching a screen that is gone.
void DailyChallengeManager::ScreenManagerOnUnloaded(ScreenManager&) { State().root = nullptr; }

void DailyChallengeManager::MainScreenOnLevelChoosed(DailyLevel level) {
  DailyLevelChossed().Raise({.LevelData = level,
                             .LevelNumber = LevelManager().GetLevelStageNumber(level),
                             .LevelUrl = LevelManager().GetLevelStageUrl(level),
                             .LevelDate = LevelManager().GetLevelDate(level)});
}

void DailyChallengeManager::BonusListElementOnClick(BonusLevelData bonusLevel) {
  // Serves the calendar's Play button and the month-complete screen alike, adding the level
  // manager's entry for the month.
  BonusLevelChossed().Raise({bonusLevel, LevelManager().GetBonusLevel(bonusLevel)});
}

void DailyChallengeManager::DayViewOnSelected(DailyLevel level) {
  State().dailyLevelSelected = level;
}

void DailyChallengeManager::OpenStorageFromCalendar() {
  OpenBonusStorage(/*withTutorial=*/true);
  // The storage opens before the calendar closes. The root is tested again because without one the
  // request was only parked, and there is no calendar to close.
  if (State().root) State().root->MainScreen->Close();
}

}  // namespace lookwell
