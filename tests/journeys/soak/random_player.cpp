/*
 * Turns a stream of seeded draws into taps, swipes, wheel turns, back presses, pauses and waits on
 * a running game. Each act draws one roll to choose its kind, then draws again for places, fingers
 * and frame counts. All the numbers come from one generator, so the order of the draws is part of
 * what a seed replays.
 */
#include "journeys/soak/random_player.h"

#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace lookwell {

void RandomPlayer::Act(Driver& game) {
  // Out of a hundred.
  int roll = Below(100);
  // Cuts the roll into slices: each call takes its share off what is left, and the first to fall
  // below zero wins. A roll of 50 becomes 2 after 48, then -8 after 10, so it taps anywhere. The
  // shares tested add up to 99, which leaves one roll in a hundred for the last branch.
  const auto chanceOf = [&roll](int share) { return (roll -= share) < 0; };

  if (chanceOf(48)) {
    game.Tap(OnATarget(game));
  } else if (chanceOf(10)) {
    game.Tap(Anywhere());
  } else if (chanceOf(8)) {
    const Vec2 position = OnATarget(game);
    game.Tap(position);
    game.Tap(position);
  } else if (chanceOf(4)) {
    // Two things in the same frame.
    const Vec2 first = OnATarget(game);
    const Vec2 second = OnATarget(game);
    Input::FingerDown(0, first);
    Input::FingerDown(1, second);
    Input::FingerUp(0, first);
    Input::FingerUp(1, second);
    if (Below(4) == 0) game.Back();
    game.RunFrames(2);
  } else if (chanceOf(12)) {
    Swipe(game, 1 + Below(3));
  } else if (chanceOf(3)) {
    Input::Wheel(Anywhere(), Below(9) - 4);
  } else if (chanceOf(4)) {
    game.Back();
  } else if (chanceOf(3)) {
    game.Pause();
    game.RunFrames(Below(60));
    game.Resume();
  } else if (chanceOf(7)) {
    game.Wait(4);
  } else {
    game.Wait(25);
  }
  game.RunFrames(Below(20));
}

Vec2 RandomPlayer::Anywhere() {
  const float x = Below(Screen::Size().x);
  return {x, Below(Screen::Size().y)};
}

Vec2 RandomPlayer::OnATarget(Driver& game) {
  const auto targets = game.Look().targets;
  return targets.empty() ? Anywhere() : targets[Below(targets.size())].rect.Center();
}

void RandomPlayer::Swipe(Driver& game, int fingers) {
  const int frames = 2 + Below(25);
  std::vector<std::pair<Vec2, Vec2>> paths;
  for (int finger = 0; finger < fingers; ++finger) {
    // Drawn in its own statement, since C++ leaves open the order of two draws within one argument
    // list.
    const Vec2 from = Anywhere();
    paths.emplace_back(from, Anywhere());
    Input::FingerDown(finger, from);
    game.RunFrames(Below(3));
  }
  for (int frame = 1; frame <= frames; ++frame) {
    for (int finger = 0; finger < fingers; ++finger) {
      const auto [from, to] = paths[finger];
      Input::FingerMove(finger, Lerp(from, to, 1.f * frame / frames));
    }
    game.RunFrames(1);
  }
  for (int finger = 0; finger < fingers; ++finger) {
    Input::FingerUp(finger, paths[finger].second);
    game.RunFrames(Below(3));
  }
  game.RunFrames(1);
}

}  // namespace lookwell
