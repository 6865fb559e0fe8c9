/*
 * Gets remote values over HTTP in two steps: Fetch reads the answer into one map, and Activate
 * copies that to the map which Keys and GetValue read. The game thus keeps its old values until it
 * activates new ones, and a failed fetch leaves both maps alone.
 */
#include "desktop/stand_ins/backend/http_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/time/clock.h"
#include "platform/parse_json.h"
#include "platform/platform.h"
#include "platform/settings/app_settings.h"
#include "platform/web/web_request.h"

namespace lookwell {
namespace {

constexpr int kTooManyRequests = 429;
constexpr double kThrottleSeconds = 60;

}  // namespace

Task<> HttpRemoteConfig::Fetch() {
  // Keeps LastFetch from showing the previous result while this request is under way.
  lastFetch = {};
  const std::string url = Platform::Get<AppSettings>().remoteConfigUrl;
  WebRequest request({.url = url});
  const HttpResponse response = co_await request;

  // A failure until the values have been read.
  lastFetch = {FetchStatus::Failure, FailureReason::Error, Clock::UtcNow()};
  // Filled in before the throw below, so a caller that catches the error can still learn from
  // LastFetch that it was throttled and until when.
  if (response.status == kTooManyRequests) {
    lastFetch.reason = FailureReason::Throttled;
    lastFetch.throttledEndTime = lastFetch.fetchTime.AddSeconds(kThrottleSeconds);
  }
  if (!response.Succeeded()) throw std::runtime_error(response.error);
  // If the text cannot be read, this throws before fetched is changed, and the status stays a
  // failure.
  fetched = ReadValues(response.body);
  lastFetch.status = FetchStatus::Success;
  lastFetch.reason = FailureReason::None;
}

Task<> HttpRemoteConfig::Activate() {
  active = fetched;
  co_return;
}

std::vector<std::string> HttpRemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : active) keys.push_back(key);
  return keys;
}

RemoteConfigValue HttpRemoteConfig::GetValue(const std::string& key) const {
  const auto found = active.find(key);
  return found == active.end() ? RemoteConfigValue() : found->second;
}

HttpRemoteConfig::Values HttpRemoteConfig::ReadValues(const std::string& text) {
  const auto json = ParseJson(text);
  if (!json.is_object()) throw JsonError("the remote values are no JSON object");
  Values values;
  for (const auto& [key, value] : json.items()) {
    // A null counts as a missing key. A string is kept without its quotes, anything else as JSON
    // text, such as 5 or true.
    if (!value.is_null())
      values[key].text = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace lookwell
