#pragma once

#include <string>

namespace lookwell {

// Hands a web page, a store page or a mail draft to the device, and tells the player in a toast
// when nothing there can open it.
void OpenLink(const std::string& url);

}  // namespace lookwell
