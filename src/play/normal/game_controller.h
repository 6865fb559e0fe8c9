/*
 * Declares the normal level's controller, which overrides the steps of PlayController and opens
 * its scaler, hint panel and scroll to the tutorial.
 */
#pragma once

#include <optional>

#include "play/play_controller.h"

namespace lookwell {

// Forward declarations are enough here, as the accessors merely pass references on.
class FirstLevelTutorial;
class HintPanel;
class RectScaler;
class ScalableScroll;

// Plays a normal level: 15 items against the clock, with the tutorial on the very first.
class GameController : public PlayControllerOf<GameController> {
 public:
  void UseHint() override;
  int ItemsToFind() const override;

  void OpenCrossDailyPromoPopup();
  void CloseCrossDailyPromoPopup();

  RectScaler& Scaler() const { return *rectScaler; }
  // The type is qualified because the accessor has the same name and hides it inside the class.
  lookwell::HintPanel& HintPanel() const { return *hintPanel; }
  ScalableScroll& Scroll() const { return *_scalableScroll; }

  Handle<FirstLevelTutorial> _firstLevelTutorial;

 private:
  void BeforeBuilding() override;
  std::optional<int> TimeLimitSeconds() const override;
  void AfterBuilding() override;
  bool IsGuided() const override;
  void RequestHint() override;
  void ShowHint() override;
  void OnInterstitialShown() override;
  void Win() override;
};

}  // namespace lookwell
