#include "shell/links/mail.h"

#include "engine/core/log.h"
#include "shell/links/mail_sender.h"

namespace lookwell {

void Mail::SendMail(std::string_view email, std::string_view subject, std::string_view body) {
  Log::Info("SendMail");
  // Unlike MailSender's own links, this one has a blank before the address.
  MailSender::OpenMailApp(" " + std::string(email), subject, body);
}

void Mail::OnMailFinished(std::string_view result) {
  if (result == "-1") Log::Info("SendMail 1 no mail accounts");
  if (result == "2") Log::Info("SendMail 1 sending fail");
}

}  // namespace lookwell
