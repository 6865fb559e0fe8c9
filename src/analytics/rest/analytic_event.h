#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace lookwell {

// One parameter as the service takes it: exactly one of the values is set.
struct AnalyticParameterDTO {
  std::string ParamName;
  std::optional<int> IntValue;
  std::optional<std::string> StringValue;
  std::optional<float> FloatValue;
};

// One event as the service takes it.
struct AnalyticEventDTO {
  std::string EventName;
  std::vector<AnalyticParameterDTO> Parameters;
  // Local time.
  lookwell::DateTime DateTime;
};

// The service's form of a local time: 2023-05-14T09:03:27+03:00.
class EventDataTimeConverter {
 public:
  static std::string Write(DateTime localTime);
  // The same moment in local time. Throws std::logic_error for any other text.
  static DateTime Read(const std::string& text);
};

}  // namespace lookwell
