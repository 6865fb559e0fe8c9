#pragma once

#include "desktop/stand_ins/json_lines_file.h"
#include "platform/attribution/install_referrer.h"

namespace lookwell {

// Answers that the game was installed just now, without any campaign.
class LocalInstallReferrer final : public InstallReferrer {
 public:
  LocalInstallReferrer(const std::filesystem::path& sdkFolder, std::string gameVersion)
      : queries(sdkFolder / "install_referrer.jsonl"), gameVersion(std::move(gameVersion)) {}

  void Query(std::function<void(InstallReferrerDetails)> answered) override;

  std::optional<InstallReferrerDetails::Error> failure;
  // {"time", "failed"}
  JsonLinesFile queries;

 private:
  std::string gameVersion;
};

}  // namespace lookwell
