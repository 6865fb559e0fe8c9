#include "shell/links/mail_sender.h"

#include <fmt/core.h>

#include "platform/link_opener.h"
#include "platform/platform.h"
#include "platform/web/web_address.h"

namespace lookwell {

void MailSender::OpenMailApp(std::string_view p_email, std::string_view p_subject,
                             std::string_view p_body) {
  if (p_email.empty()) return;
  Platform::Get<LinkOpener>().Open(fmt::format("mailto:{}?subject={}&body={}", p_email,
                                               EscapeURL(p_subject), EscapeURL(p_body)));
}

std::string MailSender::EscapeURL(std::string_view p_url) { return PercentEncode(p_url); }

}  // namespace lookwell
