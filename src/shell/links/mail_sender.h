#pragma once

#include <string>
#include <string_view>

namespace lookwell {

// Builds and opens mailto links.
class MailSender {
 public:
  // Does nothing without an address.
  static void OpenMailApp(std::string_view p_email, std::string_view p_subject,
                          std::string_view p_body);
  static std::string EscapeURL(std::string_view p_url);
};

}  // namespace lookwell
