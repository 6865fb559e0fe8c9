/*
 * Shows the hint offer only if enough time has passed since the last one, and reports the answer
 * through events in process state. Show asks Timer for leave, and both buttons end in Close, which
 * hides the popup before it raises anything.
 */
#include "play/popups/miss_click_popup.h"

#include <cstdint>

#include "analytics/analytics_events.h"
#include "data/config/config_manager.h"
#include "engine/core/parse_integer.h"
#include "engine/core/process_state.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "engine/widgets/push_button.h"
#include "platform/preferences.h"
#include "play/hints/hint_bonus_controller.h"

namespace lookwell {
namespace {

constexpr char kLastOpeningKey[] = "MissClickPopupLastTimer";

struct OfferEvents {
  Event<> onShow;
  Event<> onUseHint;
  Event<> onBtnClose;
};

}  // namespace

Event<>& MissClickPopup::OnShow() { return ProcessState<OfferEvents>().onShow; }

Event<>& MissClickPopup::OnUseHint() { return ProcessState<OfferEvents>().onUseHint; }

Event<>& MissClickPopup::OnBtnClose() { return ProcessState<OfferEvents>().onBtnClose; }

void MissClickPopup::Show() {
  // Timer also stores the new moment when it agrees, so it is asked once for each attempt.
  if (Timer() < 0) return PopupManager::SetActualPopUpNone();
  adImage->SetActive(!HintBonusController::isFreeHintExist());
  BasePopup::Show();
  OnShow().Raise();
}

std::string MissClickPopup::LastTimerValue() { return Preferences::GetString(kLastOpeningKey); }

int MissClickPopup::Timer() {
  const std::int64_t now = Clock::UtcNow().Ticks();
  const std::int64_t interval = ConfigManager::MissClickTimeInter() * DateTime::kTicksPerSecond;
  const auto last = ParseInteger(LastTimerValue());
  // With an interval of 60 seconds, an opening 59 seconds ago is refused and one exactly 60
  // seconds ago is not. A refusal leaves the stored moment alone, so repeated attempts do not
  // prolong the wait. Without a stored number the offer is allowed.
  if (last && *last > now - interval) return -1;
  Preferences::SetString(kLastOpeningKey, std::to_string(now));
  return last ? 1 : 0;
}

void MissClickPopup::OnCreate() {
  buttonClose->Clicked.Subscribe(*this, [this] { Close(false); });
  buttonUseHint->Clicked.Subscribe(*this, [this] { Close(true); });
}

void MissClickPopup::Close(bool usesHint) {
  Hide();
  if (usesHint) OnUseHint().Raise();
  OnBtnClose().Raise();
  AnalyticsEvents::CustomEventAppMetrica(usesHint ? "pop_up_hint_used" : "pop_up_hint_closed");
}

}  // namespace lookwell
