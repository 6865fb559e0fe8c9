#include "analytics/analytics.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/debug/analytics_overlay.h"
#include "engine/core/process_state.h"

namespace lookwell {
namespace {

// Parameters that are added to every event of a kind, in the order of registering.
class ExtraParams {
 public:
  void Set(const std::string& key, Analytics::ValueSource value) {
    const auto known = std::ranges::find(entries, key, &Entry::first);
    if (known != entries.end()) {
      known->second = std::move(value);
    } else {
      entries.emplace_back(key, std::move(value));
    }
  }

  void Remove(const std::string& key) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
  }

  void AddTo(EventParameters& param) const {
    for (const auto& [key, value] : entries) param.Set(key, value());
  }

 private:
  using Entry = std::pair<std::string, Analytics::ValueSource>;

  std::vector<Entry> entries;
};

struct DispatcherState {
  std::vector<std::shared_ptr<IAnalytics>> providers;
  ExtraParams customEventsExtraParams;
  ExtraParams tutorialEventsExtraParams;
};

DispatcherState& State() { return ProcessState<DispatcherState>(); }

bool IsAnyoneListening() { return !State().providers.empty() || AnalyticsCore::Debug::Enabled(); }

}  // namespace

void Analytics::RegisterProvider(std::shared_ptr<IAnalytics> analytics) {
  if (std::ranges::count(State().providers, analytics->AnalyticsType(),
                         &IAnalytics::AnalyticsType)) {
    throw std::invalid_argument("An analytics provider of that type is registered already");
  }
  State().providers.push_back(std::move(analytics));
}

void Analytics::AddOrUpdateCustomEventsParam(const std::string& key, ValueSource value) {
  State().customEventsExtraParams.Set(key, std::move(value));
}

void Analytics::AddOrUpdateTutorialEventsParam(const std::string& key, ValueSource value) {
  State().tutorialEventsExtraParams.Set(key, std::move(value));
}

void Analytics::RemoveCustomEventsParam(const std::string& key) {
  State().customEventsExtraParams.Remove(key);
}

void Analytics::RemoveTutorialEventsParam(const std::string& key) {
  State().tutorialEventsExtraParams.Remove(key);
}

void Analytics::SendCustomEvent(const std::string& eventName, EventParameters param) {
  SendCustomEventInIncludedAnalytics(eventName, std::move(param), AnalyticsIncludingType::Exclude,
                                     {});
}

void Analytics::SendCustomEventInIncludedAnalytics(
    const std::string& eventName, EventParameters param, AnalyticsIncludingType includingType,
    const std::vector<AnalyticsType>& analyticsTypes) {
  if (!IsAnyoneListening()) return;
  State().customEventsExtraParams.AddTo(param);
  if (AnalyticsCore::Debug::Enabled()) {
    AnalyticsCore::Debug::Add({eventName, param, AnalyticsCore::Debug::EventShowTime});
  }
  const bool wantsListed = includingType == AnalyticsIncludingType::Include;
  for (const auto& provider : State().providers) {
    const bool isListed = std::ranges::count(analyticsTypes, provider->AnalyticsType()) > 0;
    if (analyticsTypes.empty() || isListed == wantsListed)
      provider->SendCustomEvent(eventName, param);
  }
}

void Analytics::SendTutorialStep(int step, bool sendCustomEvent) {
  if (!IsAnyoneListening()) return;
  if (sendCustomEvent) {
    EventParameters param{{"step", step}};
    State().tutorialEventsExtraParams.AddTo(param);
    SendCustomEvent("Tutorial", std::move(param));
  }
  for (const auto& provider : State().providers) provider->SendTutorialStep(step);
}

void Analytics::SetUserData() {
  for (const auto& provider : State().providers) provider->SetUserData();
}

void Analytics::SendBufferedEvents() {
  for (const auto& provider : State().providers) provider->SendBufferedEvents();
}

}  // namespace lookwell
