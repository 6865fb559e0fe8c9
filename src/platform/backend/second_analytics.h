#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace lookwell {

// The analytics SDK that gets the game's events besides the back-end suite. Main thread only.
class SecondAnalytics {
 public:
  virtual ~SecondAnalytics() = default;

  virtual std::string LibraryVersion() const = 0;

  // The parameters are one JSON object, or null for an event without any.
  virtual void ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters) = 0;
};

}  // namespace lookwell
