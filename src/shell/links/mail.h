#pragma once

#include <string_view>

#include "engine/objects/component.h"

namespace lookwell {

// Opens a draft in the device's mail app.
class Mail : public Component {
 public:
  static void SendMail(std::string_view email, std::string_view subject, std::string_view body);
  // For a mail app that reports back with a result code.
  void OnMailFinished(std::string_view result);
};

}  // namespace lookwell
