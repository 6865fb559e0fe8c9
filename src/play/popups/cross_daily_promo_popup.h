#pragma once

#include "engine/core/event.h"
#include "ui/popups/base_popup.h"

namespace lookwell {

class PushButton;

// Invites the winner of an early normal level to the daily challenge.
class CrossDailyPromoPopup : public BasePopup {
 public:
  static Event<>& ClickContinue();

  void Show() override;

  Handle<PushButton> continueBtn;
  Handle<PushButton> tryLaterBtn;

 private:
  void OnCreate() override;
  void ContinueBtnOnClick();
  void TryLaterBtnOnClick();
};

}  // namespace lookwell
