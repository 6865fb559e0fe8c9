/*
 * Tests the connection by requesting a site, and a second one if the first fails, then stores the
 * result and passes it to the caller. CheckConnection throttles the calls and starts Probe as a
 * routine, so the answer arrives through the callback and not as a return value. The dialog for a
 * missing connection is separate: Probe does not show it, so callers decide.
 */
#include "data/backend/internet_connection_controller.h"

#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"
#include "engine/time/clock.h"
#include "localization/texts.h"
#include "platform/platform.h"
#include "platform/settings/app_settings.h"
#include "platform/web/web_request.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {
namespace {

struct ConnectionEvents {
  Event<> noInternetShown;
};

// An index past the end of the configured list gives an empty address instead of reading out of
// range.
std::string ProbeUrl(std::size_t index) {
  const auto& urls = Platform::Get<AppSettings>().probeUrls;
  return index < urls.size() ? urls[index] : "";
}

WebRequest Ask(const std::string& site) { return WebRequest({.url = site}); }

}  // namespace

std::string InternetConnectionController::yandexURL() { return ProbeUrl(0); }

std::string InternetConnectionController::googleURL() { return ProbeUrl(1); }

void InternetConnectionController::ShowNoInternetMessage() {
  NativeUIManager::Instance().ShowNativeDialog(Texts::Error_NoInternet(),
                                               Texts::Error_CheckConnection());
  NoInternetShown().Raise();
}

Event<>& InternetConnectionController::NoInternetShown() {
  return ProcessState<ConnectionEvents>().noInternetShown;
}

void InternetConnectionController::CheckConnection(std::function<void(bool)> action) {
  const DateTime now = Clock::Now();
  // The exchange stores the new time even if the call is then refused, so the wait is measured
  // from the latest call. After a probe at second 0, calls at 4 and 8 are both dropped, while one
  // at 13 passes, since exactly 5 seconds is enough.
  const double elapsedSeconds = now.SecondsSince(std::exchange(lastRequestTime, now));
  if (elapsedSeconds < timeInterval) return;

  Log::Info("InternetConnectionController  {} currentTime.Second {} lastRequestTime.Second {}",
            static_cast<std::int64_t>(elapsedSeconds), now.Second(), lastRequestTime.Second());
  StartRoutine(Probe(std::move(action)));
}

// The callback is taken by value because the routine outlives the call that started it; a
// reference could dangle after the first co_await.
Routine InternetConnectionController::Probe(std::function<void(bool)> action) {
  std::string site = yandexURL();
  HttpResponse response = co_await Ask(site);
  // The second site is asked just when the first fails, so one blocked or broken site does not
  // count as being offline. The variable then names the site that gave the final answer, for the
  // log.
  if (!response.Succeeded()) {
    site = googleURL();
    response = co_await Ask(site);
  }

  // Stored before the callback runs, so code called from it reads the same result in the field. An
  // empty callback is allowed and merely updates the field.
  internetConnected = response.Succeeded();
  Log::Info("[InternetChecker] {} {}", internetConnected ? "Connected" : "No Connection",
            OutsideText(site));
  Log::Info("[InternetChecker] isConnected {}", internetConnected ? "True" : "False");
  if (action) action(internetConnected);
}

}  // namespace lookwell
