#include "data/config/store_reach.h"

#include <fmt/core.h>

#include <mutex>
#include <string>
#include <string_view>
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
  // What was last told of the store as a whole: how it could not be reached, or how it refused.
  // Empty once it has answered otherwise.
  std::string lastTold;
};

std::string Host() {
  const std::string& endpoint = Platform::Get<AppSettings>().objectStore.endpoint;
  const auto address = WebAddress::Parse(endpoint);
  return OutsideText(address ? address->host : endpoint);
}

// "NoSuchKey" of "<Error><Code>NoSuchKey</Code>…", escaped; empty when the body is no such page.
std::string ErrorCodeOf(std::string_view body) {
  constexpr std::string_view kOpen = "<Code>";
  constexpr std::string_view kClose = "</Code>";
  if (body.find("<Error") == body.npos) return "";
  const auto open = body.find(kOpen);
  if (open == body.npos) return "";
  const auto start = open + kOpen.size();
  const auto close = body.find(kClose, start);
  if (close == body.npos) return "";
  return OutsideText(body.substr(start, close - start));
}

// Answers that no object of the bucket would get otherwise: the store turns down the keys, the
// signature or the bucket itself.
bool IsRefusalOfAll(const HttpResponse& response) {
  if (response.status == 401 || response.status == 403) return true;
  return response.status == 404 && ErrorCodeOf(response.body) == "NoSuchBucket";
}

}  // namespace

std::string StoreReach::AnswerOf(const HttpResponse& response) {
  if (response.status != 0) {
    const std::string code = ErrorCodeOf(response.body);
    return fmt::format("answers {}{}{}", response.status, code.empty() ? "" : " ", code);
  }
  if (response.brokenStatus != 0) {
    return fmt::format("answers {}, then its reply breaks off: {}", response.brokenStatus,
                       OutsideText(response.error));
  }
  if (response.IsUnreached()) return "cannot be reached: " + OutsideText(response.error);
  if (response.isAnswered) return "answers amiss: " + OutsideText(response.error);
  return "";
}

bool StoreReach::Note(const HttpResponse& response) {
  // A request that we ended ourselves, or whose address was never sent, says nothing either way.
  if (!response.IsUnreached() && !response.isAnswered) return false;
  const auto& store = Platform::Get<AppSettings>().objectStore;
  // The same kind of failure, in whatever words, is the same news.
  std::string told;
  if (response.IsUnreached()) {
    told = fmt::format("unreached {}", static_cast<int>(response.unreached));
  } else if (IsRefusalOfAll(response)) {
    told = fmt::format("refused {} {}", response.status, ErrorCodeOf(response.body));
  }
  std::string earlier;
  {
    Reach& reach = ProcessState<Reach>();
    const std::scoped_lock lock(reach.mutex);
    earlier = std::exchange(reach.lastTold, told);
  }
  const bool isStoreAtFault = !told.empty();
  if (told == earlier) return isStoreAtFault;
  if (response.IsUnreached()) {
    Log::Warning("The object store {} cannot be reached: {}", Host(), OutsideText(response.error));
  } else if (!told.empty()) {
    Log::Warning("The object store {} turns down the requests for the bucket {}: it {}", Host(),
                 OutsideText(store.bucket), AnswerOf(response));
  } else {
    // So that the terminal shows the warning again should the store go away or refuse again.
    Log::WentWell(fmt::format("The object store {}", Host()));
  }
  return isStoreAtFault;
}

}  // namespace lookwell
