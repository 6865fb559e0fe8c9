/*
 * Gives testers console commands that reach into the ads, the error reports, the save data and the
 * daily calendar. Init does the registering, and the console calls the static functions from then
 * on. Commands that look up something that may be absent, such as the mediation SDK or the
 * calendar, test the result and do nothing without it. The four banner commands differ only in the
 * SDK method they hand to CallOnBanner.
 */
#include "shell/debug/cheat_console_manager.h"

#include <cstdlib>

#include "ads/ads_controller.h"
#include "ads/mediation/max_sdk_project_settings.h"
#include "ads/providers/ad_providers.h"
#include "daily/calendar/calendar_view.h"
#include "data/save/data_controller.h"
#include "engine/core/saturating.h"
#include "engine/objects/world.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/backend/backend_suite.h"
#include "platform/debug/debug_console.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

constexpr int kTestHints = 1000;

// The editor has no mediation SDK.
void CallOnBanner(void (MediationSdk::*operation)(const std::string&)) {
  // The operations share one signature, so a member pointer can pick one and the lookup is written
  // once.
  if (auto* sdk = Platform::Find<MediationSdk>()) {
    (sdk->*operation)(MaxSdkProjectSettings::PlatformSettings().BannerAdUnitId);
  }
}

}  // namespace

void CheatConsoleManager::Init() {
  if (!Device::Current().isDevelopmentBuild) return;
  DebugConsole::RegisterAction("ShowAd", ShowAdInfo);
  DebugConsole::RegisterAction("CrashlyticsTester", CrashlyticsTester);
  DebugConsole::RegisterAction("ForceCrash", ForceCrash);
  DebugConsole::RegisterAction("Add 1000 hint", AddTestHints);
  DebugConsole::RegisterAction("Complete All daily levels", CompleteDailyLevels);
  DebugConsole::RegisterAction("Load interstitial", LoadInterstitialFromCheatConsole);
  DebugConsole::RegisterAction("Create banner", CreateBanner);
  DebugConsole::RegisterAction("Destroy Banner", DestroyBanner);
  DebugConsole::RegisterAction("Hide banner", HideBanner);
  DebugConsole::RegisterAction("Show Banner", ShowBanner);
  // Making the variables is what lists them; the console then sets them directly.
  Values();
}

// One set for the process: later calls return the same variables.
CheatConsoleManager::Variables& CheatConsoleManager::Values() { return ProcessState<Variables>(); }

void CheatConsoleManager::ShowAdInfo() {
  if (auto* sdk = Platform::Find<MediationSdk>()) sdk->ShowMediationDebugger();
}

void CheatConsoleManager::CrashlyticsTester() {
  // Not fatal, so the game runs on after the report.
  Platform::Get<BackendSuite>().ReportError("test exception please ignore", /*isFatal=*/false);
}

void CheatConsoleManager::ForceCrash() {
  // Reported first, since abort never returns.
  Platform::Get<BackendSuite>().ReportError("test crash", /*isFatal=*/true);
  std::abort();
}

void CheatConsoleManager::AddTestHints() {
  GameSaveData& data = DataController::Data();
  // A plain sum could overflow near the top of the range; this one stops at the largest value
  // instead.
  data.SetBonusHintCount(SaturatingAdd(data.BonusHintCount(), kTestHints));
}

void CheatConsoleManager::CompleteDailyLevels() {
  if (auto* calendar = World::Current().Find<CalendarView>()) calendar->DebugUnlockButtonOnClick();
}

void CheatConsoleManager::LoadInterstitialFromCheatConsole() {
  if (auto* provider = AdsController::InterstitialProvider()) provider->LoadInterstitial();
}

void CheatConsoleManager::CreateBanner() { CallOnBanner(&MediationSdk::CreateBanner); }

void CheatConsoleManager::DestroyBanner() { CallOnBanner(&MediationSdk::DestroyBanner); }

void CheatConsoleManager::HideBanner() { CallOnBanner(&MediationSdk::HideBanner); }

void CheatConsoleManager::ShowBanner() { CallOnBanner(&MediationSdk::ShowBanner); }

}  // namespace lookwell
