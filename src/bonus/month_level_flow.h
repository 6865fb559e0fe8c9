#pragma once

#include <string>

#include "content/bundles/ab_request_manager.h"
#include "daily/level_choices.h"
#include "data/daily/bonus_level_data.h"
#include "play/flow/level_flow.h"

namespace lookwell {

// What the flows of a month's two kinds of bonus level have in common: which month is played, how
// the player asks for one, and where its result goes.
class MonthChoice {
 protected:
  // Connects it to the calendar's screens and to their navigation.
  void Connect(bool takesZoomItYears);

  // The bonus level id of the selected month; 0 while its content is unknown.
  int GetBonusLevelIndex() const;
  void RecordProgress(int found) const;
  void NameMonth(const BonusLevelData& month);

  BonusLevelData selectedBonusLevel;
  // For analytics: "5-2023".
  std::string currentNameMonth;
  Event<> exit;
  Event<const BonusLevelChossedEventArgs&> bonusLevelReplyClicked;
  Event<const BonusLevelChossedEventArgs&> bonusLevelStorageClicked;

 private:
  void BonusLevelReplySelected(const BonusLevelData& month);
  void BonusLevelFromStorageSelected(const BonusLevelData& month);

  AbRequestManager RequestManager;
};

// The flow Self of one kind of bonus level, with its static face.
template <class Self, class Root, class Controller>
class MonthLevelFlow : public LevelFlowOf<Self, Root, Controller>, protected MonthChoice {
 public:
  static const BonusLevelData& SelectedBonusLevel() { return Choice().selectedBonusLevel; }
  static void SetSelectedBonusLevel(const BonusLevelData& month) {
    Choice().selectedBonusLevel = month;
  }

  // The player leaves the level.
  static auto& Exit() { return Choice().exit; }
  // The player asks for a month, from the result screen or from the storage.
  static auto& BonusLevelReplyClicked() { return Choice().bonusLevelReplyClicked; }
  static auto& BonusLevelStorageClicked() { return Choice().bonusLevelStorageClicked; }

 protected:
  MonthLevelFlow() : LevelFlowOf<Self, Root, Controller>(InterstitialReason::Always) {}

  void LevelLoadingCancelled() override { this->OnExit(); }
  void AllHiddenFound() override {
    RecordProgress(this->controller->FoundAmount());
    this->OnWin();
  }

 private:
  static MonthLevelFlow& Choice() { return MonthLevelFlow::Instance(); }
};

}  // namespace lookwell
