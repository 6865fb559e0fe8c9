/*
 * Announces that the calendar scene has come or gone through two process-wide events, which hand
 * listeners the manager itself. On start it first shrinks the main screen on tall displays, so
 * handlers of Loaded find the scale already set.
 */
#include "daily/screen_manager.h"

#include "daily/calendar/main_screen.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/graphics/screen.h"

namespace lookwell {
namespace {

constexpr float kTallScreenRatio = 2.1f;
constexpr float kTallScreenScale = 0.85f;

struct SceneEvents {
  Event<ScreenManager&> loaded;
  Event<ScreenManager&> unloaded;
};

}  // namespace

Event<ScreenManager&>& ScreenManager::Loaded() { return ProcessState<SceneEvents>().loaded; }

Event<ScreenManager&>& ScreenManager::Unloaded() { return ProcessState<SceneEvents>().unloaded; }

void ScreenManager::OnStart() {
  // A 1080 by 2400 display has a ratio of about 2.22 and is scaled to 0.85; 1080 by 1920, about
  // 1.78, keeps its scale.
  if (Screen::Size().y / Screen::Size().x >= kTallScreenRatio) {
    MainScreen->Container->Rect().SetScale(kTallScreenScale);
  }
  Log::Info("DAILY Screen Manager Loaded");
  Loaded().Raise(*this);
}

void ScreenManager::OnDestroy() {
  Log::Info("DAILY Screen Manager Unloaded");
  Unloaded().Raise(*this);
}

}  // namespace lookwell
