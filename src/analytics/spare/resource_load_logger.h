/*
 * Turns a failed level load into a warning that carries the logger's ID, the level's name, the
 * reason and the step, while a successful load writes nothing.
 */
#pragma once

#include <fmt/core.h>

#include "analytics/debug/analytics_logger.h"

namespace lookwell {

// Words the outcome of loading a level.
class ResourceLoadLogger : public Analytics::Logger {
 public:
  ResourceLoadLogger(std::string id, ConsoleVariable& setting) : Logger(std::move(id), setting) {}

  void LogSuccess(std::string_view /*name*/) const {}
  void LogFailed(std::string_view name, std::string_view result, std::string_view stage) const {
    LogWarning(
        {fmt::format("[{}] Loading level {} fail. Reason: {}, Step: {}", ID, name, result, stage)});
  }
};

}  // namespace lookwell
