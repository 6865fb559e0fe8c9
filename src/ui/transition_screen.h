#pragma once

#include "engine/objects/game_object.h"
#include "engine/tween/tween.h"

namespace lookwell {

class Animator;
class CanvasGroup;
class Image;

// The curtain over scene changes and level loading; one for the whole run. A fade that is cut off
// by the opposite one drops its completions.
class TransitionScreen : public Component {
 public:
  enum class ViewState { Opening, Open, Hiding, Hide };

  // The resource that holds its Template.
  static constexpr char kResourceName[] = "UI/TransitionScreen";
  static constexpr float FadeTime = 0.15f;

  static void Init();
  static bool IsVisible() { return State() != ViewState::Hide; }

  // The completion waits that many frames after the fade; on an open curtain it runs at once.
  static void DoShow(Action complete = {}, int skipFrames = 0);
  static void DoHide(Action complete = {});
  // The spinner turns, over the word "Loading…", until the next fade-out has ended.
  static void DoAnimate();
  // Moves the element onto the curtain, where it survives scene loads.
  static void ShowAbove(GameObject& element);

  // The curtain around one piece of work, which calls `next` when it is done.
  static void Transition(std::function<void(Action next)> middle, Action complete);
  static void Transition(Action middle, Action complete);

  Handle<Animator> watchAnimator;
  Handle<GameObject> canvas;
  Handle<Image> background;
  Handle<Image> watch;
  // The label under the spinner.
  Handle<CanvasGroup> loading;

 private:
  static ViewState State();

  void OnCreate() override;
  void FadeIn(Action complete);
  void FadeOut(Action complete);
  void SetAlpha(float alpha);
  void HideLoading();

  ViewState state = ViewState::Hide;
  Tween tween;
};

}  // namespace lookwell
