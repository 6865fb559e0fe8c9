#pragma once

#include <cstdint>

namespace lookwell {

// Time as frames see it, in seconds. Any thread may read it.
class Time {
 public:
  // A stall longer than this does not count against the player.
  static constexpr double kMaxFrameSeconds = 0.1;

  // Game time: capped per frame, scaled, and standing still in the background.
  static double Now();
  static float Delta();
  // Time since start-up, whatever the game does.
  static double Real();
  static std::int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Application;
  static void PassRealTime(double seconds);
  static void BeginFrame(double seconds);
};

}  // namespace lookwell
