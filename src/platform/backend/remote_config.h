#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/remote_config_value.h"

namespace lookwell {

// The back-end suite's remote configuration. Every callback comes later, on the main thread.
class RemoteConfig {
 public:
  enum class CallOutcome { Completed, Cancelled, Faulted };
  enum class FetchStatus { Success, Failure, Pending };
  enum class FailureReason { None, Throttled, Error };

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FailureReason reason = FailureReason::None;
    std::chrono::sys_seconds fetchTime{};
    std::chrono::sys_seconds throttledEndTime{};
  };

  virtual ~RemoteConfig() = default;

  // Always asks the server. What it brings stays out of sight until it is activated.
  virtual void Fetch(std::function<void(CallOutcome)> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(std::function<void()> done) = 0;

  virtual std::vector<std::string> Keys() const = 0;
  virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace lookwell
