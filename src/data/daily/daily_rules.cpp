/*
 * Answers through two functions held in process state, which Connect replaces together; both run
 * anew on each call, so changed settings show at once.
 */
#include "data/daily/daily_rules.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "engine/time/clock.h"

namespace lookwell {
namespace {

constexpr int kDefaultLevelStages = 3;

struct Sources {
  std::function<int()> levelStages = [] { return kDefaultLevelStages; };
  std::function<DateTime()> currentDate = [] { return Clock::Today(); };
};

}  // namespace

void DailyRules::Connect(std::function<int()> levelStages, std::function<DateTime()> currentDate) {
  ProcessState<Sources>() = {std::move(levelStages), std::move(currentDate)};
}

int DailyRules::LevelStages() { return ProcessState<Sources>().levelStages(); }

DateTime DailyRules::CurrentDate() { return ProcessState<Sources>().currentDate(); }

// The outer max keeps the result at 0 or above even if the limit were negative.
int DailyRules::ClampStages(int stages) { return std::max(0, std::min(stages, LevelStages())); }

}  // namespace lookwell
