#pragma once

#include <cstdio>
#include <string_view>

#include "data/save/data_controller.h"
#include "engine/graphics/screen.h"
#include "engine/input/pointer_events.h"
#include "localization/texts.h"
#include "play/gestures/touch_area.h"
#include "support/journey.h"

namespace lookwell {

class TouchArea;

// A journey with what a player does in a level of any mode.
class LevelJourney : public Journey {
 protected:
  // From the menu into the normal level, with that many hints in stock.
  void PlayLevel(int level, int hints = 0) {
    StartAtLevel(level);
    DataController::Data().SetBonusHintCount(hints);
    Tap("ButtonPlay");
    WaitForPlay();
  }

  // Until the picture takes taps. An interstitial on the way is closed.
  void WaitForPlay() { WaitPastAds("buttonPause"); }

  void WaitPastAds(std::string_view target) {
    WaitUntil(target, [&] { return CanTap(target) || CanTap("adClose"); });
    if (CanTap("adClose")) CloseAd();
    WaitForTarget(target);
  }

  void CloseAd() {
    Tap("adClose");
    Wait(0.3);
  }

  // To its end, which earns the reward.
  void WatchVideo() {
    WaitForTarget("adClose");
    Wait(3.5);
    CloseAd();
  }

  // Taps items that are still hidden, and pans the picture when none is in view.
  void FindItems(int count) {
    for (int found = 0; found < count; ++found) {
      BringItemIntoView();
      Tap(Look().Targets("HiddenItemView").front().rect.Center());
    }
  }

  // Taps the picture where nothing is hidden.
  void Miss() { Tap(BareSpot()); }

  // Misses, turning down every offer of a hint, until the time is up.
  void LoseByMisses() {
    while (SecondsLeft() > 0) {
      Miss();
      if (Shows(Texts::Misclick_popup_hint_title())) Tap("buttonClose");
    }
    WaitForTarget("getSecondsButton");
  }

  // What the countdown reads.
  int SecondsLeft() {
    for (const auto& shown : Look().texts) {
      int minutes = 0;
      int seconds = 0;
      if (std::sscanf(shown.text.c_str(), "%d:%d", &minutes, &seconds) == 2)
        return minutes * 60 + seconds;
    }
    throw std::runtime_error("No countdown is on the screen");
  }

  // Takes two seconds to tell.
  bool CountdownRuns() {
    const int before = SecondsLeft();
    Wait(2);
    return SecondsLeft() < before;
  }

  static Vec2 ScreenMiddle() { return Screen::Size() / 2.f; }

 private:
  static Vec2 BareSpot() {
    for (float x = 0.2f; x < 0.8f; x += 0.02f) {
      const Vec2 spot = Screen::Size() * Vec2(x, 0.45f);
      if (dynamic_cast<TouchArea*>(PointerEvents::ClickHandlerAt(spot))) return spot;
    }
    throw std::runtime_error("The picture takes no taps");
  }

  // Sweeps the picture in rows, from its top left corner.
  void BringItemIntoView() {
    constexpr int kSteps = 4;
    const auto pan = [this](Vec2 direction) {
      if (CanTap("HiddenItemView")) return;
      const Vec2 half = direction * Screen::Size() * Vec2(0.35f, 0.22f);
      Drag(ScreenMiddle() - half, ScreenMiddle() + half);
    };
    for (int step = 0; step < kSteps; ++step) pan({1, 1});
    for (int row = 0; row <= kSteps; ++row) {
      for (int step = 0; step < kSteps; ++step) pan({row % 2 ? 1 : -1, 0});
      pan({0, -1});
    }
    WaitForTarget("HiddenItemView");
  }
};

}  // namespace lookwell
