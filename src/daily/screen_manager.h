#pragma once

#include <variant>

#include "engine/core/event.h"
#include "ui/views/screen_view.h"

namespace lookwell {

class BonusLevelStorageScreen;
class MainScreen;
class MonthCompleteScreen;
class ResultScreen;

// The root of the calendar scene. Its screens start closed; DailyChallengeManager opens them.
class ScreenManager : public Component {
 public:
  static Event<ScreenManager&>& Loaded();
  static Event<ScreenManager&>& Unloaded();

  Handle<lookwell::MainScreen> MainScreen;
  Handle<lookwell::ResultScreen> ResultScreen;
  Handle<lookwell::MonthCompleteScreen> MonthCompleteScreen;
  Handle<lookwell::BonusLevelStorageScreen> BonusLevelStorageScreen;

 private:
  void OnStart() override;
  void OnDestroy() override;
};

// A screen of the calendar scene.
template <class Intent = std::monostate>
using ScreenViewView = ScreenView<ScreenManager, Intent>;

}  // namespace lookwell
