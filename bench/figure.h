#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace lookwell {

template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// "measured / bare floor = ratio (limit)", flagged when the ratio is over its limit.
inline std::string RatioLabel(double measuredMs, double floorMs, double limitRatio) {
  const double ratio = measuredMs / floorMs;
  return fmt::format("{:.2f} ms / bare {:.2f} ms = {:.2f} (limit {}){}", measuredMs, floorMs, ratio,
                     limitRatio, ratio > limitRatio ? " OVER" : "");
}

// Times of a piece of work and of its bare floor, taken in turns so that both meet the same
// machine.
class Comparison {
 public:
  void Add(double measuredMs, double floorMs) {
    measured.push_back(measuredMs);
    floor.push_back(floorMs);
  }
  // A second floor, which is only reported.
  void AddFairer(double floorMs) { fairerFloor.push_back(floorMs); }

  void Report(benchmark::State& state, double limitRatio) const {
    std::string label = RatioLabel(Median(measured), Median(floor), limitRatio);
    if (!fairerFloor.empty()) {
      label += fmt::format("; / fairer bare {:.2f} ms = {:.2f}", Median(fairerFloor),
                           Median(measured) / Median(fairerFloor));
    }
    state.SetLabel(label);
  }

 private:
  static double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
  }

  std::vector<double> measured;
  std::vector<double> floor;
  std::vector<double> fairerFloor;
};

}  // namespace lookwell
