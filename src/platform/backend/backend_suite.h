#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "platform/backend/event_parameter.h"

namespace lookwell {

class RemoteConfig;

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableUpdateRequired,
  UnavailableOther,
};

inline const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther: break;
  }
  return "UnavailableOther";
}

struct CloudMessage {
  std::string from;
  std::string messageId;
};

// The app back end's SDK: remote configuration, analytics events, crash reports and cloud
// messaging. Main thread only.
class BackendSuite {
 public:
  virtual ~BackendSuite() = default;

  // The services below work once this has ended with Available.
  virtual Task<DependencyStatus> CheckDependencies() = 0;

  virtual RemoteConfig& Remote() = 0;

  virtual Task<std::string> AnalyticsInstanceId() = 0;
  virtual void LogEvent(const std::string& name,
                        const std::vector<EventParameter>& parameters = {}) = 0;

  virtual void StartCrashReporting() = 0;
  // A report of an error that the game survived or, when it is fatal, is about to die of.
  virtual void ReportError(const std::string& message, bool isFatal) = 0;
  virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;

  // The token must reach no log.
  Event<const std::string&> TokenReceived;
  Event<const CloudMessage&> MessageReceived;
};

}  // namespace lookwell
