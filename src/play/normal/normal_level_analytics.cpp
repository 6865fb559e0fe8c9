/*
 * Turns the events of the loading screen, the controller and the popups into analytics events. One
 * process-wide object subscribes when the scene loads and drops those subscriptions through visit
 * when it unloads. Parameters are gathered when an event is raised, so they show the state of play
 * at that moment. Each event takes one of two routes, ToAll or ToAllButBackend.
 */
#include "play/normal/normal_level_analytics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/analytics_events.h"
#include "data/config/config_manager.h"
#include "engine/core/process_state.h"
#include "engine/time/time.h"
#include "foundation/main_thread.h"
#include "play/items/hidden_item_controller.h"
#include "play/normal/game_controller.h"
#include "play/normal/normal_level_loading_screen.h"
#include "play/normal/normal_level_manager.h"
#include "play/popups/error_popup.h"
#include "play/popups/pause_popup.h"
#include "play/screens/level_loading_screen.h"

namespace lookwell {
namespace {

void ToAll(const std::string& name, const EventParameters& parameters) {
  AnalyticsEvents::CustomEvent(name, parameters);
}

void ToAllButBackend(const std::string& name, const EventParameters& parameters) {
  AnalyticsEvents::CustomEventAppMetrica(name, parameters);
}

}  // namespace

void NormalLevelAnalytics::Init() {
  auto& analytics = ProcessState<NormalLevelAnalytics>();
  // These two subscriptions last as long as the process, while those made in OnSceneLoaded belong
  // to visit. Without the renewal, a second visit would report each event twice.
  NormalLevelManager::Loaded().Subscribe(Lifetime::Process(), [&] { analytics.OnSceneLoaded(); });
  NormalLevelManager::UnLoaded().Subscribe(Lifetime::Process(), [&] { analytics.visit.Renew(); });
}

void NormalLevelAnalytics::OnSceneLoaded() {
  levelNumber = NormalLevelManager::CurrentLevel();
  levelName = ConfigManager::LevelOrderConfig().GetPath(levelNumber);
  // Equal stamps make the loading time 0 until a download completes.
  loadingStartTime = loadingEndTime = Time::Now();
  FollowLoading();
  FollowPlay();
  ToAll("Game_Scene_Loaded", LevelParams());
}

void NormalLevelAnalytics::FollowLoading() {
  LoadingEvents& loading = NormalLevelLoadingScreen::Events();
  // A retry raises LoadingStarted again and restarts the measurement, so time spent on a failed
  // attempt is left out. The stamps are subscribed ahead of the reports that read them.
  loading.LoadingStarted.Subscribe(visit,
                                   [this] { loadingStartTime = loadingEndTime = Time::Now(); });
  loading.DownloadComplete.Subscribe(visit, [this] { loadingEndTime = Time::Now(); });

  constexpr auto kLevel = &NormalLevelAnalytics::LevelParams;
  constexpr auto kTimed = &NormalLevelAnalytics::LoadingParams;
  Report(loading.LoadingStarted, ToAllButBackend, "Game_Loading_Started", kLevel);
  Report(loading.FileOpenError, ToAllButBackend, "Game_Loading_Open_Fail", kLevel);
  Report(loading.DownloadError, ToAllButBackend, "Game_Loading_Download_Fail", kLevel);
  Report(loading.DownloadComplete, ToAllButBackend, "Game_Loading_Downloaded", kTimed);
  Report(loading.LoadingCompleted, ToAllButBackend, "Game_Loading_Opened", kTimed);
  Report(ErrorPopup::Showed(), ToAllButBackend, "Game_Loading_Error_Showed", kLevel);
  Report(ErrorPopup::OnRetryClicked(), ToAllButBackend, "Game_Loading_Error_Retry", kLevel);
  Report(ErrorPopup::OnHomeClicked(), ToAllButBackend, "Game_Loading_Error_Home", kLevel);
}

void NormalLevelAnalytics::FollowPlay() {
  constexpr auto kPlay = &NormalLevelAnalytics::PlayParams;
  Report(GameController::GameStarted(), ToAll, "Game_Flow_Started",
         &NormalLevelAnalytics::LevelParams);
  // ItemFound carries the item, so it does not fit Report, which takes events without arguments.
  // The item is marked before the event is raised, so Found already includes it.
  GameController::ItemFound().Subscribe(
      visit, [this](HiddenItemController&) { ToAllButBackend("Game_Item_Found", PlayParams()); });
  Report(GameController::ItemMissclick(), ToAllButBackend, "Game_Item_Missclick", kPlay);
  Report(GameController::HintUsed(), ToAllButBackend, "Game_Hint_Used", kPlay);
  Report(NormalLevelManager::TimeOver(), ToAll, "Game_Time_Over", kPlay);
  Report(NormalLevelManager::Win(), ToAll, "Game_Flow_Win", kPlay);
  Report(NormalLevelManager::Loose(), ToAll, "Game_Flow_Loose", kPlay);
  Report(PausePopup::Showed(), ToAllButBackend, "Game_Pause_Showed", kPlay);
  MainThread::OnPause().Subscribe(visit, [this](bool paused) {
    ToAllButBackend(paused ? "Game_App_Minimizaed" : "Game_App_Focused", PlayParams());
  });
}

// The lambda keeps its own copies of the route, the name and the member pointer, since it outlives
// this call. The parameters are built inside it, not at subscription, when the time and finds
// would still be those of the start.
void NormalLevelAnalytics::Report(Event<>& event, Route route, std::string name,
                                  NormalLevelAnalyticParams (NormalLevelAnalytics::*parameters)()
                                      const) {
  event.Subscribe(visit, [=, this] { route(name, (this->*parameters)()); });
}

int NormalLevelAnalytics::LoadingTime() const {
  // A download from 12.0 to 14.3 seconds gives 2.3, reported as 3. A level opened without a
  // download gives 0.
  return static_cast<int>(std::ceil(loadingEndTime - loadingStartTime));
}

// With 41.2 seconds left it reports 42, and with no controller 0. The clamp is done in double,
// which holds the largest int exactly; casting a larger value to int would be undefined.
int NormalLevelAnalytics::CurrentGameTime() {
  const auto controller = NormalLevelManager::gameController();
  if (!controller) return 0;
  // The longest time limit is a little more than the largest int once it is held as a float.
  return static_cast<int>(
      std::min<double>(std::ceil(controller->TimeLeft()), std::numeric_limits<int>::max()));
}

int NormalLevelAnalytics::CurrentItemsFound() {
  const auto controller = NormalLevelManager::gameController();
  return controller ? controller->FoundAmount() : 0;
}

NormalLevelAnalyticParams NormalLevelAnalytics::LevelParams() const {
  return NormalLevelAnalyticParams().Level(levelNumber, levelName);
}

}  // namespace lookwell
