#pragma once

#include <string>

#include "bonus/classic/bonus_level_screen_manager.h"
#include "daily/open_intents.h"

namespace lookwell {

class ConfirmAdPopup;
class PushButton;
class Text;

// One face of the complete screen.
class BonusLevelCompleteView : public Component {
 public:
  static std::string GetFoundLabel(const BonusLevelCompleteScreenOpenIntent& /*result*/) {
    return {};
  }

  void Show(const BonusLevelCompleteScreenOpenIntent& result);
  void Hide() { Object().SetActive(false); }

  Handle<PushButton> buttonContinue;
  Handle<PushButton> buttonShare;
  Handle<PushButton> buttonTryAgain;
  Handle<Text> textProgression;

  Event<> OnButtonContinueOnClick;
  Event<> OnShareButtonOnClick;
  Event<> OnTryAgainOnClick;

 private:
  void OnCreate() override;
};

// Shows a month's bonus result on one of two faces, and offers to play it again.
class BonusLevelCompleteScreen : public BonusLevelScreenView<BonusLevelCompleteScreenOpenIntent> {
 public:
  static Event<>& ContinueOnClick();
  static Event<BonusLevelData>& ReplySelected();
  // With the month's number.
  static Event<int>& ShareClicked();

  Handle<BonusLevelCompleteView> fullCompleteView;
  Handle<BonusLevelCompleteView> partCompleteView;
  // The screen answers it, but never shows it.
  Handle<ConfirmAdPopup> _confirmPopup;
  Handle<PushButton> buttonHome;

 private:
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  static void ButtonHomeOnClick();
  static void ButtonContinueOnClick() { ContinueOnClick().Raise(); }
  void ShareButtonOnClick() { ShareClicked().Raise(Data.LevelData.Month); }
  void TryAgainOnClick() { ReplySelected().Raise(Data.LevelData); }
  void RewardedVideoAccepted();
};

}  // namespace lookwell
