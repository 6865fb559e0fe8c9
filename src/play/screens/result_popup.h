#pragma once

#include "engine/core/event.h"
#include "play/views/fading_view.h"

namespace lookwell {

class PushButton;
class Text;

// The buttons that a win or lose popup may have.
struct ResultEvents {
  Event<> ClickHome;
  Event<> ClickReplay;
  Event<> ClickNext;
  Event<> ClickMore;
  Event<> ClickGetSeconds;
};

// The view of a level's result. A popup has only some of these buttons and labels.
class ResultPopup : public FadingView, public ResultEvents {
 public:
  // By default says how many items were found.
  virtual void SetParams(int level, int found, int from);

  void AppearAnimation(Action complete = {});
  // Deactivates its object at the end.
  void HideAnimation();

  Handle<Text> labelLevel;
  Handle<Text> labelFound;
  Handle<Text> textMoreGames;
  Handle<PushButton> homeButton;
  Handle<PushButton> replayButton;
  Handle<PushButton> nextButton;
  Handle<PushButton> moreButton;
  Handle<PushButton> getSecondsButton;

 protected:
  void OnCreate() override;

  // Each follows the click sound.
  virtual void HomeButtonOnClick() { ClickHome.Raise(); }
  virtual void ReplyButtonOnClick() { ClickReplay.Raise(); }
  virtual void NextButtonOnClick() { ClickNext.Raise(); }
  virtual void MoreButtonOnClick() { ClickMore.Raise(); }
  virtual void GetSecondsOnClick() { ClickGetSeconds.Raise(); }
};

}  // namespace lookwell
