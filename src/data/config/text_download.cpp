/*
 * Downloads objects of the store as text and remembers how the latest request for each key ended.
 * Download signs an address and passes it with the key to GetRequestOf, which waits for the reply,
 * reports it to StoreReach and records the answer that LastAnswer later returns.
 */
#include "data/config/text_download.h"

#include <map>
#include <mutex>
#include <utility>

#include "data/config/signed_address.h"
#include "data/config/store_reach.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "engine/core/process_state.h"
#include "platform/web/web_request.h"

namespace lookwell::DailyChallenge {
namespace {

struct Answers {
  std::mutex mutex;
  std::map<std::string, std::string> byKey;
};

}  // namespace

Task<std::optional<std::string>> DigitalOceanSpacesService::Download(const std::string& objectKey) {
  Log::Info("Try to download: {}", OutsideText(objectKey));
  return GetRequestOf(GeneratePreSignedURL(objectKey), objectKey);
}

std::string DigitalOceanSpacesService::GeneratePreSignedURL(const std::string& objectKey) {
  return SignedAddressOf(objectKey);
}

Task<std::optional<std::string>> DigitalOceanSpacesService::GetRequest(std::string url) {
  // The empty key means that no answer is recorded.
  return GetRequestOf(std::move(url), "");
}

std::string DigitalOceanSpacesService::LastAnswer(const std::string& objectKey) {
  Answers& answers = ProcessState<Answers>();
  const std::scoped_lock lock(answers.mutex);
  const auto answer = answers.byKey.find(objectKey);
  return answer == answers.byKey.end() ? "" : answer->second;
}

// Both strings are taken by value because the coroutine still needs them after it suspends, when a
// caller's reference may have ended.
Task<std::optional<std::string>> DigitalOceanSpacesService::GetRequestOf(std::string url,
                                                                         std::string objectKey) {
  WebRequest request({.url = std::move(url)});
  HttpResponse response = co_await request;
  const bool isStoreAtFault = StoreReach::Note(response);
  if (!objectKey.empty()) {
    Answers& answers = ProcessState<Answers>();
    const std::scoped_lock lock(answers.mutex);
    // Recorded before success is checked, so a later good reply overwrites an old failure. It is
    // empty when StoreReach's own warning covers the fault.
    answers.byKey[objectKey] = isStoreAtFault ? "" : StoreReach::AnswerOf(response);
  }
  if (!response.Succeeded()) {
    Log::Info("{}", OutsideText(response.error));
    co_return std::nullopt;
  }
  Log::Info("{}", OutsideReply(response.body));
  co_return std::move(response.body);
}

}  // namespace lookwell::DailyChallenge
