#pragma once

#include <string>

#include "daily/storage/storage_month_data.h"
#include "data/daily/bonus_level_data.h"
#include "engine/core/event.h"
#include "engine/graphics/sprite.h"
#include "ui/views/base_view.h"

namespace lookwell {

class Image;
class PushButton;
class Slider;
class Text;

// The unlocked face of a month's card: the result of its bonus level, and the ways to play it.
class StorageActiveMonthView : public BaseView<StorageMonthData> {
 public:
  // Raised just before every choice on a card: whether a ZoomIt picture is to start with nothing
  // found. False takes back an earlier wish whose video was never watched.
  static Event<bool>& ReplayChosen();
  static std::string GetFoundLabel(int maxScore, int totalScore);

  Handle<Text> monthLabel;
  Handle<Text> progressLabel;
  Handle<Slider> slider;
  Handle<Image> monthIcon;
  Sprite defaultMonthIcon;
  Handle<GameObject> logoColored;
  Handle<GameObject> logoBlack;
  Handle<PushButton> buttonPlay;
  Handle<PushButton> buttonContinue;
  // Beside Continue.
  Handle<PushButton> buttonReplayLeft;
  // For a finished picture; it costs a video.
  Handle<PushButton> buttonReplay;

  Event<BonusLevelData> BonusLevelChoosed;

 private:
  void OnCreate() override;
  void OnOpen() override;
  void ShowZoomItState(int found);
  void ButtonPlayOnClick(bool isReplay = false);
  void Replay();
  void ReplayForVideo();
};

}  // namespace lookwell
