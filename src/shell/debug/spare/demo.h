#pragma once

#include "engine/core/handle.h"
#include "engine/widgets/input_field.h"
#include "shell/links/mail.h"

namespace lookwell {

// A form for trying out the mail link.
class Demo : public Component {
 public:
  void SendMail() { Mail::SendMail(Email->GetText(), Subject->GetText(), Body->GetText()); }

  Handle<InputField> Email;
  Handle<InputField> Subject;
  Handle<InputField> Body;
};

}  // namespace lookwell
