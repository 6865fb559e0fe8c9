/*
 * Drives the single curtain through Opening, Open, Hiding and Hide. Static calls read the state
 * and start a fade, join the running one, or complete at once. Init must come before any call that
 * touches the curtain. Each fade sets its end state before it runs the caller's completion, so
 * that completion may start the next fade.
 */
#include "ui/transition_screen.h"

#include "engine/objects/template.h"
#include "engine/resources.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "foundation/delay_call.h"

namespace lookwell {
namespace {

constexpr int kFramesBeforeFadeOut = 2;

Handle<TransitionScreen>& Curtain() { return ProcessState<Handle<TransitionScreen>>(); }

}  // namespace

void TransitionScreen::Init() {
  const auto* recipe = Resources::Find<Template<TransitionScreen>>(kResourceName);
  if (!recipe) throw std::logic_error(fmt::format("The resource \"{}\" is missing", kResourceName));
  Curtain() = recipe->Instantiate(World::Current().PersistentRoot());
  Curtain()->Object().SetActive(false);
}

void TransitionScreen::DoShow(Action complete, int skipFrames) {
  // Captured by value, because the fade ends long after this call has returned.
  const Action afterFade = [=] { DelayCall::SkipFrames(skipFrames, complete); };
  if (State() == ViewState::Opening) {
    // Joins the fade already running: OnComplete adds to the earlier completions and does not
    // replace them. During Hiding the branch below starts a new fade-in instead.
    Curtain()->tween.OnComplete(afterFade);
  } else if (State() != ViewState::Open) {
    Curtain()->FadeIn(afterFade);
  } else if (complete) {
    complete();
  }
}

void TransitionScreen::DoHide(Action complete) {
  if (State() == ViewState::Hiding) {
    Curtain()->tween.OnComplete(complete);
  } else if (State() != ViewState::Hide) {
    Curtain()->FadeOut(complete);
  } else if (complete) {
    complete();
  }
}

void TransitionScreen::DoAnimate() {
  Curtain()->watchAnimator->SetEnabled(true);
  Curtain()->loading->Object().SetActive(true);
}

void TransitionScreen::ShowAbove(GameObject& element) {
  element.SetParent(*Curtain()->canvas);
  element.Rect().SetLocalPosition({0, 0}).SetScale(1);
}

void TransitionScreen::Transition(std::function<void(Action next)> middle, Action complete) {
  // A second transition is refused, and neither its middle nor its completion runs.
  if (IsVisible()) return Log::Error("Transition already in progress");
  Curtain()->FadeIn([=] {
    const Action fadeOut = [=] { Curtain()->FadeOut(complete); };
    if (!middle) return fadeOut();
    // The fade-out starts two frames after the work calls next. If next is never called, the
    // curtain stays closed.
    middle([=] { DelayCall::SkipFrames(kFramesBeforeFadeOut, fadeOut); });
  });
}

void TransitionScreen::Transition(Action middle, Action complete) {
  // Wraps plain work as the kind that receives next. The lambda's parameter makes the call below
  // choose the other overload.
  const auto thenContinue = [middle](Action next) {
    if (middle) middle();
    next();
  };
  Transition(thenContinue, std::move(complete));
}

TransitionScreen::ViewState TransitionScreen::State() {
  // Before Init there is no curtain, which counts as hidden, so IsVisible can be asked at any
  // time.
  return Curtain() ? Curtain()->state : ViewState::Hide;
}

void TransitionScreen::OnCreate() {
  SetAlpha(0);
  watchAnimator->SetEnabled(false);
  HideLoading();
}

void TransitionScreen::FadeIn(Action complete) {
  state = ViewState::Opening;
  Object().SetActive(true);
  // Stops an opposite fade first, so that its end cannot overwrite the state just set.
  tween.Kill();
  tween = Tween::Progress(*this, FadeTime, [this](float t) {
            SetAlpha(t);
          }).OnComplete([this] {
              state = ViewState::Open;
            }).OnComplete(std::move(complete));
}

void TransitionScreen::FadeOut(Action complete) {
  state = ViewState::Hiding;
  tween.Kill();
  tween = Tween::Progress(*this, FadeTime, [this](float t) { SetAlpha(1 - t); })
              .OnComplete([this] {
                // All of this is reset before the caller's completion runs, so a DoShow or
                // DoAnimate made there is not undone.
                state = ViewState::Hide;
                watchAnimator->SetEnabled(false);
                watch->Rect().SetRotation(0);
                HideLoading();
                Object().SetActive(false);
              })
              .OnComplete(std::move(complete));
}

void TransitionScreen::SetAlpha(float alpha) {
  background->SetAlpha(alpha);
  watch->SetAlpha(alpha);
  loading->SetAlpha(alpha);
}

void TransitionScreen::HideLoading() { loading->Object().SetActive(false); }

}  // namespace lookwell
