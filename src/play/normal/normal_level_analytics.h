#pragma once

#include <string>

#include "analytics/event_parameters.h"
#include "engine/core/event.h"

namespace lookwell {

// The parameters of an event of the normal levels' funnel.
class NormalLevelAnalyticParams : public EventParameters {
 public:
  NormalLevelAnalyticParams& Level(int level, const std::string& name) {
    return With("Level", level).With("Name", name);
  }
  NormalLevelAnalyticParams& Time(int time) { return With("Time", time); }
  NormalLevelAnalyticParams& Found(int found) { return With("Found", found); }
  NormalLevelAnalyticParams& Reason(const std::string& reason) { return With("Reason", reason); }

 private:
  NormalLevelAnalyticParams& With(const std::string& key, EventValue value) {
    Set(key, std::move(value));
    return *this;
  }
};

// Reports each step of a visit of the normal level's scene, from loading to the result.
class NormalLevelAnalytics {
 public:
  // A start hook.
  static void Init();

 private:
  using Route = void (*)(const std::string&, const EventParameters&);

  void OnSceneLoaded();
  void FollowLoading();
  void FollowPlay();
  void Report(Event<>& event, Route route, std::string name,
              NormalLevelAnalyticParams (NormalLevelAnalytics::*parameters)() const);

  // Whole seconds, rounded up: to the end of the latest download, and left on the countdown.
  int LoadingTime() const;
  static int CurrentGameTime();
  static int CurrentItemsFound();

  NormalLevelAnalyticParams LevelParams() const;
  NormalLevelAnalyticParams LoadingParams() const { return LevelParams().Time(LoadingTime()); }
  NormalLevelAnalyticParams PlayParams() const {
    return LevelParams().Time(CurrentGameTime()).Found(CurrentItemsFound());
  }

  Lifetime visit;
  int levelNumber = 0;
  std::string levelName;
  double loadingStartTime = 0;
  double loadingEndTime = 0;
};

}  // namespace lookwell
