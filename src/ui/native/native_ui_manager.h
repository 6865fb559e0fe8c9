#pragma once

#include <string>

#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

class AndroidNativeUI;

// What the rule for the review prompt reads and writes. It lives in the player's data and the
// remote configuration, so start-up connects it; until then no prompt is offered.
struct RatePromptState {
  std::function<int()> ratingLevel;
  std::function<int()> savedLevel;
  std::function<bool()> wasOffered;
  Action markOffered;
};

// The front for alerts and the review prompt. Its one instance is an AndroidNativeUI.
class NativeUIManager : public PersistentSingleton<AndroidNativeUI> {
 public:
  static void ConnectRatePrompt(RatePromptState state);

  // Reaching this through Instance() is what creates the object.
  void Init() {}

  // Offers the prompt at the configured level, once a run. Without a level, the saved one counts.
  void ShowRateUsDialog(int level);
  void ShowRateUsDialog();
  void ShowNativeDialog(const std::string& title, const std::string& message) {
    AndroidAlert(title, message);
  }

 protected:
  virtual void AndroidRate() {}
  virtual void AndroidAlert(const std::string& /*title*/, const std::string& /*message*/) {}
};

}  // namespace lookwell
