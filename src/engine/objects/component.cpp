/*
 * Keeps a component's hooks in step with its own flag and its object's activity. SetEnabled and
 * GameObject both lead to RunActivationHooks, which compares the state wanted with the hooks
 * already run.
 */
#include "engine/objects/component.h"

#include "engine/core/log.h"
#include "engine/objects/game_object.h"

namespace lookwell {

RectTransform& Component::Rect() const { return object->Rect(); }

void Component::SetEnabled(bool value) {
  object->SetVisibleValue(enabled, value);
  if (created) RunActivationHooks();
}

bool Component::IsActive() const { return enabled && object->IsActive(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return object->IsActive() ? routine.Start(routines) : RoutineHandle();
}

void Component::RunActivationHooks() {
  if (!created && object->IsActive()) {
    created = true;
    LogExceptions([this] { OnCreate(); });
  }
  if (created && !object->IsActive()) StopAllRoutines();
  if (running == IsActive()) return;
  // Flipped before the hook, so a nested call from inside it does not run the same hook again.
  running = !running;
  LogExceptions([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace lookwell
