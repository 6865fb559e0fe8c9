#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/event_parameters.h"

namespace lookwell {

enum class AnalyticsType { AppsFlyer = 0, Firebase = 1, AppMetrica = 2, Vantrel = 3 };

// A receiver of the dispatcher's events.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual lookwell::AnalyticsType AnalyticsType() const = 0;
  virtual void SetUserData() = 0;
  virtual void SendCustomEvent(const std::string& eventName, const EventParameters& param) = 0;
  virtual void SendTutorialStep(int step) = 0;
  virtual void SendBufferedEvents() = 0;
};

// Hands events to the registered providers, one of each type. Events that come before the first
// provider are dropped. Main thread only.
class Analytics {
 public:
  class Logger;
  struct Settings;
  enum class AnalyticsIncludingType { Include = 0, Exclude = 1 };
  using ValueSource = std::function<EventValue()>;

  // Throws std::invalid_argument for a second provider of a type.
  static void RegisterProvider(std::shared_ptr<IAnalytics> analytics);

  // Extra parameters are evaluated for every event, and replace the event's own of that key.
  static void AddOrUpdateCustomEventsParam(const std::string& key, ValueSource value);
  static void AddOrUpdateTutorialEventsParam(const std::string& key, ValueSource value);
  static void RemoveCustomEventsParam(const std::string& key);
  static void RemoveTutorialEventsParam(const std::string& key);

  static void SendCustomEvent(const std::string& eventName, EventParameters param = {});
  // An empty list of types stands for every provider.
  static void SendCustomEventInIncludedAnalytics(const std::string& eventName,
                                                 EventParameters param,
                                                 AnalyticsIncludingType includingType,
                                                 const std::vector<AnalyticsType>& analyticsTypes);
  static void SendTutorialStep(int step, bool sendCustomEvent);
  static void SetUserData();
  static void SendBufferedEvents();
};

}  // namespace lookwell
