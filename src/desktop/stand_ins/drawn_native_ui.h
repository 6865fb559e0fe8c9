#pragma once

#include "engine/core/handle.h"
#include "platform/native_ui/native_dialogs.h"
#include "platform/native_ui/review_service.h"

namespace lookwell {

class GameObject;

// The phone's alerts, toasts and review prompt, drawn over the game. An alert or the prompt takes
// all input until its button is tapped or the back key is pressed; an alert also takes the focus.
class DrawnNativeUi : public NativeDialogs, public ReviewService {
 public:
  void ShowDialog(const std::string& title, const std::string& message,
                  const std::string& button) override;
  void ShowToast(const std::string& text) override;

  Task<std::optional<ReviewTicket>> RequestReview() override;
  Task<> LaunchReview(ReviewTicket ticket) override;

  bool failsReviewRequests = false;

 private:
  Handle<GameObject> toast;
};

}  // namespace lookwell
