#pragma once

#include <string>

namespace lookwell {

// Alerts and toasts that the operating system shows over the game.
class NativeDialogs {
 public:
  virtual ~NativeDialogs() = default;

  // Modal, with one button; the game gets no answer.
  virtual void ShowDialog(const std::string& title, const std::string& message,
                          const std::string& button) = 0;
  virtual void ShowToast(const std::string& text) = 0;
};

}  // namespace lookwell
