/*
 * Opens a drafted message in the device's mail app by way of a mailto link.
 */
#include "shell/links/mail_sender.h"

#include <fmt/core.h>

#include "platform/web/web_address.h"
#include "ui/native/open_link.h"

namespace lookwell {

void MailSender::OpenMailApp(std::string_view p_email, std::string_view p_subject,
                             std::string_view p_body) {
  if (p_email.empty()) return;
  // Escaping turns an & in the subject into %26, which keeps it from starting a new field.
  OpenLink(fmt::format("mailto:{}?subject={}&body={}", p_email, EscapeURL(p_subject),
                       EscapeURL(p_body)));
}

std::string MailSender::EscapeURL(std::string_view p_url) { return PercentEncode(p_url); }

}  // namespace lookwell
