#include "desktop/device/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace lookwell {
namespace {

std::runtime_error Unwritable(const std::filesystem::path& folder, int error) {
  return std::runtime_error(
      fmt::format("Cannot write to the data folder {}: {}", folder.string(), std::strerror(error)));
}

// Permission bits do not tell: the file system may be read-only or take no files at all.
void ProveWritable(const std::filesystem::path& folder) {
  std::string probe = folder / ".probe-XXXXXX";
  const int file = mkstemp(probe.data());
  if (file < 0) throw Unwritable(folder, errno);
  close(file);
  unlink(probe.c_str());
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& folder)
    : path(std::filesystem::absolute(folder)) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw Unwritable(path, error.value());
  ProveWritable(path);

  descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw Unwritable(path, errno);
  // Any other failure means a file system without locks, which is no reason not to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error(fmt::format(
        "Another copy of the game is already running on the data folder {}", path.string()));
  }
}

DataFolder::~DataFolder() { close(descriptor); }

std::filesystem::path DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "lookwell";
  const char* home = std::getenv("HOME");
  if (!home || !*home)
    throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
  return std::filesystem::path(home) / ".local/share/lookwell";
}

}  // namespace lookwell
