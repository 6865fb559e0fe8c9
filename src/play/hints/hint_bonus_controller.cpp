/*
 * Keeps the hint stock in the saved data and decides how a hint is paid for. Changes to the stock
 * pass through one setter, which saves and then notifies, so listeners that read the amount see
 * the new value. A hint costs one from stock while there is any, and a rewarded video otherwise.
 */
#include "play/hints/hint_bonus_controller.h"

#include "ads/um_ads_controller.h"
#include "analytics/analytics_events.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/saturating.h"

namespace lookwell {
namespace {

struct HintEvents {
  Event<> onAmountChanged;
};

void ReportHint(const EventParameters& param) {
  if (ToString(param.Get("SceneName")) == "Day") {
    AnalyticsEvents::EventRewardedDailyHint();
  } else {
    AnalyticsEvents::EventRewardedHint();
  }
  AnalyticsEvents::RewardedHint_N();
}

}  // namespace

int HintBonusController::HintAmount() { return DataController::Data().BonusHintCount(); }

void HintBonusController::SetHintAmount(int amount) {
  // An unchanged amount neither saves nor raises the event.
  if (amount == HintAmount()) return;
  DataController::Data().SetBonusHintCount(amount);
  DataController::SaveData(true);
  OnAmountChanged().Raise();
}

Event<>& HintBonusController::OnAmountChanged() {
  return ProcessState<HintEvents>().onAmountChanged;
}

void HintBonusController::UseBonus(Action showPanel, std::optional<EventParameters> param,
                                   Action failedUseHint) {
  Log::Error("[Tap hint] 3 >> count : {}", HintAmount());
  // Captures copies, since with a video it may run after this call has returned.
  const Action grant = [showPanel, param] {
    if (showPanel) showPanel();
    if (param) ReportHint(*param);
  };
  if (!isFreeHintExist())
    return UMAdsController::CustomRewardedVideo(grant, std::move(failedUseHint));
  // Taken from stock before the grant, so that the panel callback already sees the reduced amount.
  SetHintAmount(HintAmount() - 1);
  grant();
  if (param) AnalyticsEvents::GameFreeHintUsed(*param);
}

void HintBonusController::GetFreeBonus() {
  UMAdsController::CustomRewardedVideo([] {
    AnalyticsEvents::RewardedHint_N();
    // At the largest int the sum stays put, and the setter then does nothing.
    SetHintAmount(SaturatingAdd(HintAmount(), 1));
  });
}

}  // namespace lookwell
