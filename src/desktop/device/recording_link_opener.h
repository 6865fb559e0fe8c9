#pragma once

#include <vector>

#include "platform/link_opener.h"

namespace lookwell {

// Notes the links instead of opening them, for runs without a player.
class RecordingLinkOpener : public LinkOpener {
 public:
  std::vector<std::string> opened;
  // As on a device with no app for links.
  bool fails = false;

 private:
  bool Launch(const std::string& url) override {
    if (fails) return false;
    opened.push_back(url);
    return true;
  }
};

}  // namespace lookwell
