#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "desktop/stand_ins/backend/local_second_analytics.h"
#include "platform/platform.h"

namespace lookwell {

// The names of the events that the second analytics SDK has got on this device, in all runs so far.
inline std::vector<std::string> ReportedEvents() {
  std::vector<std::string> names;
  auto& sdk = dynamic_cast<LocalSecondAnalytics&>(Platform::Get<SecondAnalytics>());
  for (const auto& record : sdk.events.Records()) names.push_back(record.at("name"));
  return names;
}

}  // namespace lookwell
