/*
 * Asks for the install referrer and logs the answer, until a stored marker says that one has
 * arrived. Init starts Query, which passes Callback to the platform service; both switch to the
 * main thread before touching preferences.
 */
#include "analytics/attribution/play_install_referrer_manager.h"

#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "platform/attribution/install_referrer.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

constexpr char kFirstInitKey[] = "FirstInitInstallReferrer";

// An absent value leaves no line. Formatting first lets texts and timestamps share this path to
// OutsideText.
void LogIfPresent(const char* label, const auto& value) {
  if (value) Log::Info("{}: {}", label, OutsideText(fmt::format("{}", *value)));
}

void LogDetails(const InstallReferrerDetails& details) {
  Log::Info("Install referrer details received!");
  // An error ends the report, so none of the fields below are logged.
  if (const auto& error = details.error) {
    Log::Error("Error occurred!");
    if (error->exceptionMessage)
      Log::Error("Exception message: {}", OutsideText(*error->exceptionMessage));
    return Log::Error("Response code: {}", error->responseCode);
  }
  LogIfPresent("Install referrer", details.installReferrer);
  LogIfPresent("Referrer click timestamp", details.referrerClickTimestamp);
  LogIfPresent("Install begin timestamp", details.installBeginTimestamp);
  LogIfPresent("Referrer click timestamp server", details.referrerClickTimestampServer);
  LogIfPresent("Install begin timestamp server", details.installBeginTimestampServer);
  LogIfPresent("Install version", details.installVersion);
  if (details.isInstant)
    Log::Info("Google Play instant: {}", *details.isInstant ? "True" : "False");
}

}  // namespace

void PlayInstallReferrerManager::Init() { Query(); }

int PlayInstallReferrerManager::FirstInit() { return Preferences::GetInt(kFirstInitKey); }

Task<> PlayInstallReferrerManager::Query() {
  co_await SwitchToMainThread();
  auto* referrer = Platform::Find<InstallReferrer>();
  // Does nothing where the platform has no referrer service.
  if (referrer && FirstInit() == 0) referrer->Query(Callback);
}

Task<> PlayInstallReferrerManager::Callback(InstallReferrerDetails installReferrerDetails) {
  co_await SwitchToMainThread();
  // Set when an answer comes, not when the query starts: a run that ends in between asks again
  // next time. An answer that holds an error also sets it.
  Preferences::SetInt(kFirstInitKey, 1);
  LogDetails(installReferrerDetails);
}

}  // namespace lookwell
