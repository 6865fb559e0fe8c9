#include "desktop/device/system_link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/core/log.h"

namespace lookwell {
namespace {

// An opener hands the address on and ends at once, or ends at once with an error when nothing on
// the desktop takes such links. One still running after this is the browser itself.
constexpr auto kAnswerWait = std::chrono::seconds(1);
constexpr auto kAnswerPoll = std::chrono::milliseconds(5);

// The opener's exit status once it has ended, or none while it runs.
std::optional<int> Reap(pid_t child) {
  int status = 0;
  pid_t ended = 0;
  do {
    ended = waitpid(child, &status, WNOHANG);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return std::nullopt;
  // Someone else reaped it, and only a success would have gone unreported.
  if (ended < 0) return 0;
  return status;
}

}  // namespace

bool SystemLinkOpener::Launch(const std::string& url) {
  // A browser in the foreground runs for as long as the player reads, so it is never waited for.
  std::erase_if(running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error =
          posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    Log::Warning("[Links] Cannot run {}: {}", program, std::strerror(error));
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  std::optional<int> status;
  while (!(status = Reap(child)) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kAnswerPoll);
  }
  if (!status) {
    running.push_back(child);
    return true;
  }
  if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return true;
  if (WIFEXITED(*status)) {
    Log::Warning("[Links] {} could not open the link (exit status {})", program,
                 WEXITSTATUS(*status));
  } else {
    Log::Warning("[Links] {} ended before it opened the link", program);
  }
  return false;
}

}  // namespace lookwell
