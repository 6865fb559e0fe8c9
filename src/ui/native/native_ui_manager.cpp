/*
 * Decides when to offer the review prompt, using functions connected at start-up.
 */
#include "ui/native/native_ui_manager.h"

namespace lookwell {

void NativeUIManager::ConnectRatePrompt(RatePromptState state) {
  ProcessState<RatePromptState>() = std::move(state);
}

void NativeUIManager::ShowRateUsDialog(int level) {
  const auto& state = ProcessState<RatePromptState>();
  // Unset ratingLevel must be tested first, as calling an empty std::function throws. The match is
  // exact: with a configured level of 5, level 6 offers nothing.
  if (!state.ratingLevel || level != state.ratingLevel() || state.wasOffered()) return;
  Log::Info("[NativeUIManager] ShowRateUsDialog");
  AndroidRate();
  state.markOffered();
}

void NativeUIManager::ShowRateUsDialog() {
  const auto& state = ProcessState<RatePromptState>();
  if (state.savedLevel) ShowRateUsDialog(state.savedLevel());
}

}  // namespace lookwell
