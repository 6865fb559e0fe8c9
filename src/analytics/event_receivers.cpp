/*
 * Forwards a named event to whichever SDKs the platform offers, converting its parameters to the
 * form each one takes. ToAll is the common path and can give the back end parameters of its own;
 * MilestoneToAll joins that path only when a count hits a listed value.
 */
#include "analytics/event_receivers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/analytics.h"
#include "engine/core/log.h"
#include "engine/objects/scenes.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/backend/backend_suite.h"
#include "platform/backend/second_analytics.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

struct JsonForm {
  nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
  nlohmann::ordered_json operator()(const auto& value) const { return value; }
};

struct BackendForm {
  using Value = decltype(EventParameter::value);

  // Tells ToBackend to leave the key out; the second SDK gets an explicit null instead.
  std::optional<Value> operator()(std::monostate) const { return std::nullopt; }
  std::optional<Value> operator()(bool flag) const { return ToString(EventValue(flag)); }
  std::optional<Value> operator()(const auto& value) const { return Value(value); }
};

}  // namespace

void EventReceivers::ToSecondSdk(const std::string& name, const EventParameters& param) {
  auto* sdk = Platform::Find<SecondAnalytics>();
  if (!sdk) return;
  // Null until the first key makes it an object, so an event without parameters passes null. A key
  // listed twice keeps its last value here, whereas ToBackend passes both.
  nlohmann::ordered_json object;
  for (const auto& [key, value] : param) object[key] = std::visit(JsonForm(), value);
  sdk->ReportEvent(name, object);
}

void EventReceivers::ToBackend(const std::string& name, const EventParameters& param) {
  auto* backend = Platform::Find<BackendSuite>();
  if (!backend) return;
  std::vector<EventParameter> typed;
  for (const auto& [key, value] : param) {
    if (auto converted = std::visit(BackendForm(), value)) typed.push_back({key, *converted});
  }
  backend->LogEvent(name, typed);
}

void EventReceivers::ToAttribution(const std::string& name,
                                   const std::map<std::string, std::string>& values) {
  if (auto* sdk = Platform::Find<AttributionSdk>()) sdk->SendEvent(name, values);
}

void EventReceivers::ToAll(const std::string& name, const EventParameters& param) {
  ToAll(name, param, param);
}

void EventReceivers::ToAll(const std::string& name, const EventParameters& param,
                           const EventParameters& backendParam) {
  ToSecondSdk(name, param);
  ToBackend(name, backendParam);
  Analytics::SendCustomEvent(name, param);
}

bool EventReceivers::IsMilestone(const char* pattern, int value, std::span<const int> milestones) {
  // Only an exact hit counts: with milestones 5 and 8, a count that jumps from 4 to 6 reports
  // nothing.
  if (std::ranges::find(milestones, value) == milestones.end()) return false;
  Log::Info("[Analytics*] |  || {} || {}", pattern, value);
  return true;
}

void EventReceivers::MilestoneToAll(const char* pattern, int value,
                                    std::span<const int> milestones) {
  // With the default milestones, the pattern "Level_{0}" and 8 send "Level_8", while 9 sends
  // nothing.
  if (IsMilestone(pattern, value, milestones)) ToAll(fmt::format(fmt::runtime(pattern), value));
}

// Cut, not rounded: 59.9 gives 59.
int EventReceivers::SecondsInScene() { return static_cast<int>(Scenes::SecondsSinceLoad()); }

}  // namespace lookwell
