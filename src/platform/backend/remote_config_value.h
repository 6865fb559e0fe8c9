#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lookwell {

// One remote value. The service knows only texts; a reading of the wrong kind gives nothing.
struct RemoteConfigValue {
  std::optional<std::string> text;

  std::optional<bool> AsFlag() const;
  std::optional<std::int64_t> AsInteger() const;
};

}  // namespace lookwell
