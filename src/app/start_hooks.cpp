/*
 * Joins managers that do not call each other directly. The hooks are plain functions in one table,
 * run from top to bottom, so the table is where the start order is decided. Some are the managers'
 * own Init functions; the others, defined here, hand callbacks to one side or subscribe one side
 * to the other's event. Those subscriptions are made with the process lifetime, not that of an
 * object in a scene.
 */
#include "app/start_hooks.h"

#include "ads/ads_controller.h"
#include "ads/reporting/ad_lifecycle_analytics.h"
#include "analytics/analytics_events.h"
#include "bonus/classic/bonus_level_manager.h"
#include "bonus/zoom_it/zoom_it_level_manager.h"
#include "daily/daily_challenge_controller_view.h"
#include "daily/daily_challenge_manager.h"
#include "daily/level/daily_level_manager.h"
#include "data/backend/firebase_manager.h"
#include "data/backend/internet_connection_controller.h"
#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "data/save/storage_utils.h"
#include "desktop/gui/console_window.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "foundation/entry_point.h"
#include "foundation/main_thread.h"
#include "localization/text_table.h"
#include "platform/preferences.h"
#include "play/flow/daily_challenge_entry.h"
#include "play/normal/normal_level_analytics.h"
#include "play/normal/normal_level_manager.h"
#include "shell/debug/cheat_console_manager.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {
namespace {

// Gives the prompt functions rather than values, so that the level and the flag are read when it
// asks and not as they stood at start. markOffered writes the same flag that wasOffered reads,
// which is how an offer once made is remembered.
void ConnectRatePrompt() {
  NativeUIManager::ConnectRatePrompt({
      .ratingLevel = ConfigManager::RateAndReviewIndex,
      .savedLevel = [] { return DataController::Data().LevelNumber(); },
      .wasOffered = DataController::IsShowRateDialog,
      .markOffered = [] { DataController::SetIsShowRateDialog(true); },
  });
}

// Full storage and a shown lack of internet go straight to analytics. The result of writing the
// preferences goes to StorageUtils, which takes it on the main thread.
void ConnectTroubleReports() {
  DataController::StorageIsFull().Subscribe(Lifetime::Process(),
                                            AnalyticsEvents::EventStorageIsFull);
  InternetConnectionController::NoInternetShown().Subscribe(Lifetime::Process(),
                                                            AnalyticsEvents::EventNoInternet);
  // The preferences may be saved on any thread, and are saved last at quit, with no frame to come.
  Preferences::Written().Subscribe(Lifetime::Process(), [](bool isWritten) {
    // Captures the result by value, because a note handed to MainThread can run after this handler
    // has returned.
    const Action note = [isWritten] { StorageUtils::NoteWrite("Preferences.json", isWritten); };
    // On the main thread the note is taken at once. Queued there, the one from the last save at
    // quit would wait for a frame that never comes.
    Application::IsMainThread() ? note() : MainThread::Run(note);
  });
}

// The entry only announces that it was pressed or asked for, and this subscription is what makes
// the request open the daily scene.
void ConnectDailyChallengeEntry() {
  DailyChallengeEntry::Requested().Subscribe(Lifetime::Process(),
                                             DailyChallengeManager::TryOpenDailyScene);
}

using StartHook = void (*)();

// clang-format off
constexpr StartHook kStartHooks[] = {
    EntryPoint::Init,
    TextTable::Rebuild,
    FirebaseManager::Init,
    ConnectRatePrompt,
    ConnectTroubleReports,
    NormalLevelManager::Init,
    NormalLevelAnalytics::Init,
    DailyLevelManager::Init,
    BonusLevelManager::Init,
    ZoomItLevelManager::Init,
    DailyChallengeControllerView::Init,
    ConnectDailyChallengeEntry,
    AdsController::Init,
    InterstitialAnalytics::Init,
    RewardedAnalytics::Init,
    BannerAnalytics::Init,
    CheatConsoleManager::Init,
    ConsoleWindow::Init,
};
// clang-format on

}  // namespace

void RunStartHooks() {
  // LogExceptions wraps each hook by itself, not the loop as a whole. A new hook belongs in the
  // table after those whose work it relies on.
  for (const StartHook hook : kStartHooks) LogExceptions(hook);
}

}  // namespace lookwell
