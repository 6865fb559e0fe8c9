#include "data/config/store_reach.h"

#include <fmt/core.h>

#include <mutex>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"
#include "platform/platform.h"
#include "platform/settings/app_settings.h"
#include "platform/web/web_address.h"

namespace lookwell {
namespace {

struct Reach {
  std::mutex mutex;
  // Why the store could not be reached when it was last asked; empty once it has answered.
  std::string lastWhy;
};

std::string SubjectLine() {
  const std::string& endpoint = Platform::Get<AppSettings>().objectStore.endpoint;
  const auto address = WebAddress::Parse(endpoint);
  return fmt::format("The object store {} cannot be reached",
                     OutsideText(address ? address->host : endpoint));
}

}  // namespace

void StoreReach::Note(const HttpResponse& response) {
  // A request that we ended ourselves, or whose address was never sent, says nothing either way.
  const bool isAnswered = response.status != 0;
  if (!response.isUnreached && !isAnswered) return;
  Reach& reach = ProcessState<Reach>();
  std::string earlierWhy;
  {
    const std::scoped_lock lock(reach.mutex);
    earlierWhy = std::exchange(reach.lastWhy, response.isUnreached ? response.error : "");
  }
  const std::string subject = SubjectLine();
  if (response.isUnreached && earlierWhy != response.error) {
    Log::Warning("{}: {}", subject, OutsideText(response.error));
  } else if (isAnswered && !earlierWhy.empty()) {
    // So that the terminal shows the warning again should the store go away again.
    Log::WentWell(subject);
  }
}

}  // namespace lookwell
