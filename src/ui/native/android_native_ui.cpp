/*
 * Looks up the device's dialog and review services at each call, and quietly does nothing when one
 * is absent.
 */
#include "ui/native/android_native_ui.h"

#include "platform/native_ui/native_dialogs.h"
#include "platform/native_ui/review_service.h"
#include "platform/platform.h"

namespace lookwell {

void AndroidNativeUI::Plugin::ShowDialog(const std::string& title, const std::string& message) {
  if (auto* dialogs = Platform::Find<NativeDialogs>()) dialogs->ShowDialog(title, message, "ok");
}

void AndroidNativeUI::Plugin::ShowToast(const std::string& text) {
  if (auto* dialogs = Platform::Find<NativeDialogs>()) dialogs->ShowToast(text);
}

Routine AndroidNativeUI::Review() {
  auto* service = Platform::Find<ReviewService>();
  if (!service) co_return;
  // The prompt needs a ticket from this first request. The routine is suspended until the answer
  // comes, and ends without a prompt if there is none.
  const std::optional<ReviewTicket> ticket = co_await service->RequestReview();
  if (!ticket) co_return;
  const Task<> prompt = service->LaunchReview(*ticket);
  co_await prompt.Completion();
}

}  // namespace lookwell
