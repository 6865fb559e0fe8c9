#pragma once

#include "daily/level/whole_picture_controller.h"
#include "play/views/level_view.h"

namespace lookwell {

using ZoomItLevelInfo = LevelInfo;
using ZoomItLevelView = LevelView;

// Plays a ZoomIt picture: all its items, without a timer, over any number of visits. Every find is
// saved at once.
class ZoomItLevelGameController : public WholePictureController<ZoomItLevelGameController> {
 public:
  ZoomItLevelGameController();

  void Skip() override;

 private:
  void BuildItems(const LevelData& level) override;
  void AfterBuilding() override;
  void OnItemMarked() override { SaveProgress(); }
  void RequestHint() override;
  void Win() override;

  void SaveProgress() const;
  void Celebrate();
};

class ZoomItProgressBarView : public WholePictureBarView<ZoomItLevelGameController> {};

}  // namespace lookwell
