#pragma once

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/temporary_folder.h"

namespace lookwell {

// While one lives, the system refuses to let any file of this process grow past a few bytes, so
// writes fail halfway as they do on a full disk.
class FullDisk {
 public:
  FullDisk() : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    const rlimit limit{kRoomBytes, previousLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);
  }

 private:
  static constexpr rlim_t kRoomBytes = 4;

  void (*previousHandler)(int);
  rlimit previousLimit;
};

// A real file system of its own, whose files can all be used up. Mounting it takes root.
class SmallFileSystem {
 public:
  SmallFileSystem()
      : isMounted(mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=256m,nr_inodes=4096") ==
                  0) {
    if (isMounted) std::filesystem::create_directory(folder / kFillers);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  ~SmallFileSystem() {
    if (isMounted) umount2(folder.Path().c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return isMounted; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

  // Takes every file that is left, or gives them back.
  void SetFull(bool isFull) {
    for (; isFull; ++fillers) {
      const int file = open(Filler(fillers).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      if (file < 0) return;
      close(file);
    }
    for (; fillers > 0; --fillers) unlink(Filler(fillers - 1).c_str());
  }

 private:
  static constexpr const char* kFillers = "fillers";

  std::filesystem::path Filler(int number) const {
    return folder / kFillers / fmt::format("{}", number);
  }

  TemporaryFolder folder;
  const bool isMounted;
  int fillers = 0;
};

}  // namespace lookwell
