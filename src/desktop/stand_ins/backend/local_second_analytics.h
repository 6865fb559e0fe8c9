#pragma once

#include <filesystem>

#include "desktop/stand_ins/json_lines_file.h"
#include "platform/backend/second_analytics.h"

namespace lookwell {

// The second analytics SDK on a desktop: its events go to a file.
class LocalSecondAnalytics final : public SecondAnalytics {
 public:
  explicit LocalSecondAnalytics(const std::filesystem::path& sdkFolder)
      : events(sdkFolder / "second_analytics.jsonl") {}

  std::string LibraryVersion() const override { return "1.0.0-local"; }
  void ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters) override;

  // {"name", "parameters"}
  JsonLinesFile events;
};

}  // namespace lookwell
