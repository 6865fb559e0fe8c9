/*
 * Holds the process's single set of loggers and switches, each built on first use. The accessors
 * go through State(), so the first of them to run also builds the other loggers and turns the
 * engine's log off, while Variables::Current() touches the switches alone.
 */
#include "analytics/debug/verbose.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct Loggers {
  Loggers() { Log::SetEnabled(false); }

  // Declared before the loggers, because members are initialized in this order and each logger
  // takes its switch from here.
  Verbose::Variables& switches = Verbose::Variables::Current();
  Verbose::Logger ads{"Advertisement", switches.AdvertisementVar};
  Verbose::Logger analytics{"Analytics", switches.AnalyticsVar};
  VibrationLogger vibration{"Vibration", switches.VibrationVar};
  Verbose::Logger notifications{"Notifications", switches.NotificationsVar};
  Verbose::Logger firebase{"Firebase", switches.FirebaseVar};
  // Only this logger and the next have a color of their own; the others get the default grey.
  Verbose::Logger rest{"REST", switches.RestCVar, Color::Rgb(255, 255, 0)};
  Verbose::Logger userAgent{"UserAgent", switches.UserAgentVar, Color::Rgb(0, 255, 255)};
};

Loggers& State() { return ProcessState<Loggers>(); }

}  // namespace

Verbose::Variables& Verbose::Variables::Current() { return ProcessState<Variables>(); }

void Verbose::Init() {
  State().vibration = VibrationLogger("Vibration", Variables::Current().VibrationVar);
  Log::Info("[Verbose] construct success");
}

const Verbose::Logger& Verbose::Ads() { return State().ads; }
const Verbose::Logger& Verbose::Analytics() { return State().analytics; }
const VibrationLogger& Verbose::Vibration() { return State().vibration; }
const Verbose::Logger& Verbose::Notifications() { return State().notifications; }
const Verbose::Logger& Verbose::Firebase() { return State().firebase; }
const Verbose::Logger& Verbose::REST() { return State().rest; }
const Verbose::Logger& Verbose::UserAgent() { return State().userAgent; }

}  // namespace lookwell
