/*
 * Plays a backend's start-up check, analytics and crash reporting on the local machine. The check
 * and the instance id answer after a frame and can be made to fail through flags, while events and
 * crash reports are appended to two files as they come.
 */
#include "desktop/stand_ins/backend/local_backend_suite.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"

namespace lookwell {
namespace {

std::string RandomId() {
  // Drawn in its own statement because C++ does not fix the order in which arguments are
  // evaluated. Each half is padded to 16 digits, so a draw of 255 gives fourteen zeros and ff.
  const auto high = Random::Bits();
  return fmt::format("{:016x}{:016x}", high, Random::Bits());
}

}  // namespace

LocalBackendSuite::LocalBackendSuite(const std::filesystem::path& sdkFolder)
    : events(sdkFolder / "backend_events.jsonl"), crashReports(sdkFolder / "crash_reports.jsonl") {}

Task<DependencyStatus> LocalBackendSuite::CheckDependencies() {
  co_await NextFrame();
  if (failsCheck) throw std::runtime_error("The dependency check failed");
  // Raised before the task answers, so listeners have to subscribe before the check. Any other
  // status brings no token.
  if (status == DependencyStatus::Available) TokenReceived.Raise(RandomId());
  co_return status;
}

Task<std::string> LocalBackendSuite::AnalyticsInstanceId() {
  co_await NextFrame();
  if (failsInstanceId) throw std::runtime_error("No analytics instance id could be had");
  // Made anew on each call and not stored.
  co_return RandomId();
}

void LocalBackendSuite::LogEvent(const std::string& name,
                                 const std::vector<EventParameter>& parameters) {
  auto values = nlohmann::ordered_json::object();
  for (const auto& parameter : parameters) {
    // Visiting keeps each value's type, so a number is not written as text. If two parameters
    // share a name, the later one wins.
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  events.Append({{"name", name}, {"parameters", values}});
}

void LocalBackendSuite::StartCrashReporting() { crashReports.Append({{"started", true}}); }

void LocalBackendSuite::ReportError(const std::string& message, bool isFatal) {
  crashReports.Append({{"error", message}, {"fatal", isFatal}});
}

void LocalBackendSuite::SetCrashKey(const std::string& key, const std::string& value) {
  crashReports.Append({{"key", key}, {"value", value}});
}

}  // namespace lookwell
