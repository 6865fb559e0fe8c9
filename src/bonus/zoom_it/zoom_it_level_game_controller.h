#pragma once

#include "play/play_controller.h"
#include "play/views/level_view.h"
#include "play/views/progress_bar_view.h"

namespace lookwell {

class Text;

using ZoomItLevelInfo = LevelInfo;
using ZoomItLevelView = LevelView;

// Plays a ZoomIt picture: all its items, without a timer, over any number of visits. Every find is
// saved at once.
class ZoomItLevelGameController : public PlayControllerOf<ZoomItLevelGameController> {
 public:
  // Of the picture that was built last.
  static int gameItemsCount();

  ZoomItLevelGameController();

  void Skip() override;

  Handle<Text> dayText;

 private:
  void BeforeBuilding() override;
  void BuildItems(const LevelData& level) override;
  void AfterBuilding() override;
  void OnItemMarked() override { SaveProgress(); }
  void RequestHint() override;
  void Win() override;

  void SaveProgress() const;
  void Celebrate();
};

// A bar that is full when the whole picture has been found.
class ZoomItProgressBarView : public ProgressBarView {
 private:
  int ItemCount() const override { return ZoomItLevelGameController::gameItemsCount(); }
};

}  // namespace lookwell
