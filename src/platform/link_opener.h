#pragma once

#include <string>

namespace lookwell {

// Hands a web page, a store page or a mail draft to the app that the device has for it.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // False when the address is not http, https or mailto, or nothing could open it.
  bool Open(const std::string& url);

 private:
  virtual bool Launch(const std::string& url) = 0;
};

}  // namespace lookwell
