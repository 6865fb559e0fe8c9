#pragma once

#include "platform/debug/console_variable.h"

namespace lookwell {

// The game's actions and variables in the debug console.
class CheatConsoleManager {
 public:
  // Nothing acts on their values at present.
  struct Variables {
    ConsoleVariable skipRewardVideo{"Skip Reward video", false, ConsoleVariable::Flags::NoArchive};
    ConsoleVariable skipInterVideo{"Skip Inter video", false, ConsoleVariable::Flags::NoArchive};
    ConsoleVariable isTestDailyJson{"Is test daily json", true};
    ConsoleVariable loadInterOnStart{"Load Inter on start", false};
  };

  // A start hook. A release build registers nothing.
  static void Init();
  static Variables& Values();

 private:
  static void ShowAdInfo();
  static void CrashlyticsTester();
  static void ForceCrash();
  static void AddTestHints();
  static void CompleteDailyLevels();
  static void LoadInterstitialFromCheatConsole();
  static void CreateBanner();
  static void DestroyBanner();
  static void HideBanner();
  static void ShowBanner();
};

}  // namespace lookwell
