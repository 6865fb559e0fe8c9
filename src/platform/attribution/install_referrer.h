#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lookwell {

// What the store knows of an install. Times are Unix seconds.
struct InstallReferrerDetails {
  struct Error {
    int responseCode = 0;
    std::optional<std::string> exceptionMessage;
  };

  std::optional<std::string> installReferrer;
  std::optional<std::int64_t> referrerClickTimestamp;
  std::optional<std::int64_t> installBeginTimestamp;
  std::optional<std::int64_t> referrerClickTimestampServer;
  std::optional<std::int64_t> installBeginTimestampServer;
  std::optional<std::string> installVersion;
  std::optional<bool> isInstant;
  std::optional<Error> error;
};

// The store's install-referrer query. It answers on any thread.
class InstallReferrer {
 public:
  virtual ~InstallReferrer() = default;

  virtual void Query(std::function<void(InstallReferrerDetails)> answered) = 0;
};

}  // namespace lookwell
