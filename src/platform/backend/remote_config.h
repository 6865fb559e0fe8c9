#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/time/date_time.h"
#include "platform/backend/remote_config_value.h"

namespace lookwell {

// The back-end suite's remote configuration. Main thread only.
class RemoteConfig {
 public:
  enum class FetchStatus { Success, Failure, Pending };
  enum class FailureReason { None, Throttled, Error };

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FailureReason reason = FailureReason::None;
    DateTime fetchTime;
    DateTime throttledEndTime;
  };

  virtual ~RemoteConfig() = default;

  // Always asks the server. What it brings stays out of sight until it is activated.
  virtual Task<> Fetch() = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual Task<> Activate() = 0;

  virtual std::vector<std::string> Keys() const = 0;
  virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace lookwell
