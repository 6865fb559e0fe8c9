#pragma once

#include <filesystem>

#include "desktop/stand_ins/backend/http_remote_config.h"
#include "desktop/stand_ins/json_lines_file.h"
#include "platform/backend/backend_suite.h"

namespace lookwell {

// The back-end suite on a desktop: events and crash keys go to files, ids are made up, and the
// remote configuration is a plain GET.
class LocalBackendSuite final : public BackendSuite, public Lifetime {
 public:
  explicit LocalBackendSuite(const std::filesystem::path& sdkFolder);

  Task<DependencyStatus> CheckDependencies() override;
  RemoteConfig& Remote() override { return remote; }
  Task<std::string> AnalyticsInstanceId() override;
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
  void StartCrashReporting() override;
  void ReportError(const std::string& message, bool isFatal) override;
  void SetCrashKey(const std::string& key, const std::string& value) override;

  // How it answers.
  DependencyStatus status = DependencyStatus::Available;
  bool failsCheck = false;
  bool failsInstanceId = false;

  // {"name", "parameters"}
  JsonLinesFile events;
  // {"started"} and {"key", "value"}
  JsonLinesFile crashReports;

 private:
  HttpRemoteConfig remote;
};

}  // namespace lookwell
