#pragma once

#include <fmt/core.h>

#include "content/level/level_data.h"
#include "data/save/data_controller.h"
#include "engine/core/log.h"
#include "engine/widgets/text.h"
#include "play/play_controller.h"
#include "play/views/progress_bar_view.h"

namespace lookwell {

// The play controller of a mode that asks for every item of its picture, however many there are.
template <class Mode>
class WholePictureController : public PlayControllerOf<Mode> {
 public:
  // Of the picture that this mode built last.
  static int gameItemsCount() { return ProcessState<Picture>().itemCount; }

  // The date of the daily level last chosen; hints are reported under it.
  Handle<Text> dayText;

 protected:
  using PlayControllerOf<Mode>::PlayControllerOf;

 private:
  struct Picture {
    int itemCount = 0;
  };

  void BeforeBuilding() override {
    const DailyLevel& day = DataController::Instance()->LevelData;
    dayText->SetText(fmt::format("{0}/{1}", day.Month, day.Day));
    ProcessState<Picture>().itemCount = std::ssize(this->levelInfo.BundleData->Items());
    Mode::CloseCrossPromo().Subscribe(*this, [] { Log::Info("[aloha] 1"); });
  }
};

// A bar that is full when that mode's whole picture has been found.
template <class Mode>
class WholePictureBarView : public ProgressBarView {
 private:
  int ItemCount() const override { return Mode::gameItemsCount(); }
};

}  // namespace lookwell
