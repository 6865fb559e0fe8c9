#pragma once

#include "analytics/debug/analytics_logger.h"

namespace lookwell {

// One logger for each area of the game. Beware: the first use of any turns the engine's log off for
// the rest of the run.
class Verbose {
 public:
  // The loggers' switches. Using them alone leaves the log on.
  struct Variables {
    static Variables& Current();

    ConsoleVariable VibrationVar{"[Verbose] Vibration", false};
    ConsoleVariable AdvertisementVar{"[Verbose] Advertisement", false};
    ConsoleVariable AnalyticsVar{"[Verbose] Analytics", false};
    ConsoleVariable NotificationsVar{"[Verbose] Notifications", false};
    ConsoleVariable FirebaseVar{"[Verbose] Firebase", false};
    ConsoleVariable RestCVar{"[Verbose] REST", false};
    ConsoleVariable UserAgentVar{"[Verbose] UserAgent", false};
  };

  using Logger = lookwell::Analytics::Logger;

  static void Init();

  static const Logger& Ads();
  static const Logger& Analytics();
  static const VibrationLogger& Vibration();
  static const Logger& Notifications();
  static const Logger& Firebase();
  static const Logger& REST();
  static const Logger& UserAgent();
};

}  // namespace lookwell
