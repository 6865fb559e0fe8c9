#pragma once

namespace lookwell {

// Opens the web pages that the settings name, in the device's browser.
class Pages {
 public:
  static void OpenTerms();
  static void OpenPrivacy();
  static void OpenStore();
};

}  // namespace lookwell
