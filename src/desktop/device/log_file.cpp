#include "desktop/device/log_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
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

// As every file of the game: no link is followed and no pipe waited on, and only a regular file is
// used, which is emptied once it is known to be one. Otherwise, says why not.
std::FILE* OpenRegular(const std::filesystem::path& path, std::string& why) {
  constexpr const char* kNoFile = "it is no regular file";
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  struct stat status;
  if (descriptor < 0) {
    const int error = errno;
    const bool isOther = lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
    why = isOther ? kNoFile : std::strerror(error);
    return nullptr;
  }
  std::FILE* file = nullptr;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    why = kNoFile;
  } else if (ftruncate(descriptor, 0) != 0 || !(file = fdopen(descriptor, "w"))) {
    why = std::strerror(errno);
  }
  if (!file) close(descriptor);
  return file;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& dataFolder, bool showsEverything) {
  const auto folder = dataFolder / "logs";
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  MakeRoomForThisRun(folder);
  const auto candidate = RunLog(folder, 0);
  std::string why;
  file = OpenRegular(candidate, why);
  if (!file) {
    Log::Warning("Cannot write the log to {}: {}; the whole log is here", candidate.string(), why);
    return;
  }
  // A line is on disk as soon as it is written, in case the game goes down with it.
  std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
  path = candidate;
  Log::SetFile(file, kMaxBytes, showsEverything ? LogLevel::Info : LogLevel::Warning);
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
