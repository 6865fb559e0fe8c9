/*
 * Holds the process-wide frame clock. BeginFrame turns a frame's length into the step that game
 * time advances by, while PassRealTime adds to real time independently, with neither cap nor
 * scale.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct FrameTime {
  std::atomic<double> now = 0;
  std::atomic<double> real = 0;
  std::atomic<float> delta = 0;
  std::atomic<float> scale = 1;
  std::atomic<std::int64_t> frameCount = 0;
};

FrameTime& State() { return ProcessState<FrameTime>(); }

}  // namespace

double Time::Now() { return State().now; }

float Time::Delta() { return State().delta; }

double Time::Real() { return State().real; }

std::int64_t Time::FrameCount() { return State().frameCount; }

float Time::Scale() { return State().scale; }

void Time::SetScale(float scale) { State().scale = scale; }

void Time::PassRealTime(double seconds) { State().real += seconds; }

void Time::BeginFrame(double seconds) {
  // The cap applies before the scale: a stall of 0.5 s at scale 2 advances game time by 0.2 s.
  const double delta = std::min(seconds, kMaxFrameSeconds) * Scale();
  State().delta = static_cast<float>(delta);
  State().now += delta;
  ++State().frameCount;
}

}  // namespace lookwell
