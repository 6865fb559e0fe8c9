#include "desktop/device/system_link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/log.h"

namespace lookwell {

bool SystemLinkOpener::Launch(const std::string& url) {
  // An opener may run for as long as the browser does, so none is ever waited for.
  std::erase_if(running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error =
          posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    Log::Warning("[Links] Cannot run {}: {}", program, std::strerror(error));
    return false;
  }
  running.push_back(child);
  return true;
}

}  // namespace lookwell
