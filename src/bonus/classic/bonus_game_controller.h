#pragma once

#include "play/play_controller.h"
#include "play/views/level_view.h"
#include "play/views/progress_bar_view.h"
#include "play/views/text_level_number.h"

namespace lookwell {

class BonusLevelLaunchScreen;

// A classic bonus level looks like a normal one, and shows no number.
using BonusLevelInfo = LevelInfo;
using BonusLevelView = LevelView;
using BonusProgressBarView = ProgressBarView;
class BonusTextLevelNumber : public TextLevelNumber {};

// Plays a classic bonus level: 15 copies of one object against the clock. Misses are free, and a
// hint collects its item by itself.
class BonusGameController : public PlayControllerOf<BonusGameController> {
 public:
  static constexpr int kCopyCount = 15;
  static constexpr int kTimeLimitSeconds = 110;

  BonusGameController();

  // Does nothing while the launch screen counts.
  void PauseGame(bool isShowPopup) override;
  // Ends the level as it stands.
  void Skip() override;
  // Stops the level until it is given extra time.
  void EndGame();
  int ItemsToFind() const override { return kCopyCount; }

  Handle<BonusLevelLaunchScreen> bonusLevelLaunchScreen;

 private:
  void BuildItems(const LevelData& level) override;
  std::optional<int> TimeLimitSeconds() const override { return kTimeLimitSeconds; }
  void AfterBuilding() override;
  void ItemClick(HiddenItemController& item) override;
  void RequestHint() override;
  void Spotlight(HiddenItemController& item) override;
  void Win() override;

  bool IsRunning() const;
  Routine CollectHinted(Handle<HiddenItemController> item);
};

}  // namespace lookwell
