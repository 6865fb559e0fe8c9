#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/link_opener.h"

namespace lookwell {

// Opens links with the desktop's opener, which gets the address as its one argument. An opener that
// soon ends with an error, as one with nothing for such links does, has not opened it.
class SystemLinkOpener : public LinkOpener {
 public:
  explicit SystemLinkOpener(std::string program = "xdg-open") : program(std::move(program)) {}

 private:
  bool Launch(const std::string& url) override;

  std::string program;
  std::vector<pid_t> running;
};

}  // namespace lookwell
