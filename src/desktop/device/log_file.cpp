#include "desktop/device/log_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/log.h"

namespace lookwell {
namespace {

std::filesystem::path RunLog(const std::filesystem::path& folder, int runsAgo) {
  return folder / (runsAgo == 0 ? "lookwell.log" : fmt::format("lookwell.{}.log", runsAgo));
}

// The oldest goes; each of the others moves one place back. A name that is no file of ours, such
// as a folder or a link, is left where it is.
void MakeRoomForThisRun(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (int runsAgo = LogFile::kRunsKept - 1; runsAgo > 0; --runsAgo) {
    const auto older = RunLog(folder, runsAgo - 1);
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(older, ignored))) {
      std::filesystem::rename(older, RunLog(folder, runsAgo), ignored);
    }
  }
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& dataFolder, bool showsEverything) {
  const auto folder = dataFolder / "logs";
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  MakeRoomForThisRun(folder);
  const auto candidate = RunLog(folder, 0);
  const int descriptor =
      open(candidate.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0 || !(file = fdopen(descriptor, "w"))) {
    if (descriptor >= 0) close(descriptor);
    Log::Warning("Cannot write the log to {}: {}", candidate.string(), std::strerror(errno));
    return;
  }
  // A line is on disk as soon as it is written, in case the game goes down with it.
  std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
  path = candidate;
  Log::SetFile(file, kMaxBytes, showsEverything ? LogLevel::Info : LogLevel::Warning);
  isAnnounced = showsEverything;
}

void LogFile::Announce() {
  if (!file || std::exchange(isAnnounced, true)) return;
  fmt::print(stderr, "The whole log is in {}\n", path.string());
}

LogFile::~LogFile() {
  if (!file) return;
  Log::SetFile(nullptr, 0, LogLevel::Info);
  std::fclose(file);
}

}  // namespace lookwell
