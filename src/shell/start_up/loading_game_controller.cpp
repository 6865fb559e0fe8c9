/*
 * Initialises the game's services once and then waits for the configuration to load. That event
 * starts the second stage: the cohort report, a download, the daily parameters and, for a player
 * with a saved sign-in, the login. The subscriptions are made before the daily levels are
 * requested, and the object is kept across scenes so that they stay alive.
 */
#include "shell/start_up/loading_game_controller.h"

#include "ads/ads_manager.h"
#include "analytics/analytics_events.h"
#include "analytics/attribution/play_install_referrer_manager.h"
#include "content/load_ab_controller.h"
#include "daily/daily_challenge_manager.h"
#include "data/backend/internet_connection_controller.h"
#include "data/backend/sdk_controller.h"
#include "data/cloud/native_play_provider.h"
#include "data/cloud/play_service_manager.h"
#include "data/cloud/save_progress.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "foundation/delay_call.h"
#include "foundation/main_thread.h"
#include "play/feedback/vibration.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/audio_fon_controller.h"
#include "ui/native/android_native_ui.h"
#include "ui/transition_screen.h"

namespace lookwell {
namespace {

struct StartUp {
  Handle<LoadingGameController> instance;
  Event<bool> onLogin;
};

}  // namespace

Handle<LoadingGameController> LoadingGameController::Instance() {
  return ProcessState<StartUp>().instance;
}

Event<bool>& LoadingGameController::OnLogin() { return ProcessState<StartUp>().onLogin; }

void LoadingGameController::OnCreate() {
  // A second controller leaves before Init, so the services are not initialised twice.
  if (Instance()) return Object().Destroy();
  ProcessState<StartUp>().instance = *this;
  Init();
  Object().KeepAcrossScenes();
}

void LoadingGameController::Init() {
  TransitionScreen::Init();
  MainThread::Instance().Init();
  DelayCall::Instance().Init();
  ConfigManager::Init();
  InternetConnectionController::Instance().Init();
  PlayServiceManager::Init();
  NativeUIManager::Instance().Init();
  // This and the next three calls pass a function instead of a value, so the service can ask for
  // the current setting or level after the player has changed it.
  AudioController::Init([] { return DataController::Data().IsSounds(); });
  AudioFonController::Init([] { return DataController::Data().IsMusic(); });
  Vibration::Init([] { return DataController::Data().IsVibro(); });
  AdsManager::Init([] { return DataController::Data().LevelNumber(); });
  SDKController::Instance().Init();
  PlayInstallReferrerManager::Init();
  FirebaseConfig::Loaded().Subscribe(*this, [this](bool loaded) { FirebaseConfig_Loaded(loaded); });
  LoadAbController::Instance().Init();
  // Subscribed ahead of the download below, so that a start raised in the course of it is not
  // missed.
  LoadAbController::DailyChallengeStarting().Subscribe(*this, DailyChallengeManager::Init);
  LoadAbController::Instance().DownloadDailyLevelsJson();
}

void LoadingGameController::FirebaseConfig_Loaded(bool isSuccessInit) {
  AnalyticsEvents::CohortName();
  LoadAbController::Instance().DownloadBaGameAsync();
  // Skipped when the remote values did not arrive; the other steps here run either way.
  if (isSuccessInit) LoadAbController::Instance().SetDailyParametersFromConfig();
  LoginPlayServices();
}

void LoadingGameController::LoginPlayServices() {
  // Clearing the mark makes the next check return, so a disabled service never leads to a login.
  if (!NativePlayProvider::IsServiceEnabled()) SaveProgress::SetIsSaved(0);
  if (SaveProgress::isSaved() != 1 || isLoggedOnce) return;
  // Set before the login is started, not when it succeeds. Another configuration load therefore
  // starts no second attempt, whether the first is still running or has failed.
  isLoggedOnce = true;
  PlayServiceManager::Login([](bool success) {
    // Listeners hear the outcome before the savings are loaded, and the load is called after a
    // failure too. The callback captures nothing, as both calls are static.
    OnLogin().Raise(success);
    PlayServiceManager::LoadSavings();
  });
}

}  // namespace lookwell
