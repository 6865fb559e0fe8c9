/*
 * Notes each query in a file, then answers on the SDK thread with either the failure that was set
 * or an organic install dated now.
 */
#include "desktop/stand_ins/attribution/local_install_referrer.h"

#include <nlohmann/json.hpp>

#include "desktop/stand_ins/sdk_thread.h"
#include "engine/time/clock.h"

namespace lookwell {

void LocalInstallReferrer::Query(std::function<void(InstallReferrerDetails)> answered) {
  const std::int64_t now = Clock::UtcNow().ToUnixSeconds();
  queries.Append({{"time", now}, {"failed", failure.has_value()}});
  // With a failure set, the other details keep their defaults.
  InstallReferrerDetails details{.error = failure};
  if (!failure) {
    details = {.installReferrer = "utm_source=local&utm_medium=organic",
               .installBeginTimestamp = now,
               .installVersion = gameVersion};
  }
  SdkThread::Post([answered = std::move(answered), details] { answered(details); });
}

}  // namespace lookwell
