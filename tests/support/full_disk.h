#pragma once

#include <sys/resource.h>

#include <csignal>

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

}  // namespace lookwell
