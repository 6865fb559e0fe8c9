#pragma once

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/objects/rect_transform.h"

namespace lookwell {

class GameObject;

// A piece of behaviour on an object. What a scene's builder sets (references, as Handles, and
// values) are public fields. An exception from a hook is logged and the frame goes on.
class Component : public Lifetime {
 public:
  virtual ~Component() = default;

  GameObject& Object() const { return *object; }
  RectTransform& Rect() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on an active object.
  bool IsActive() const;

  // What drawing makes of it. Drawing asks every component on the screen in each frame in which
  // anything has moved, and one call costs less than a cast to each class that drawing knows.
  enum class DrawingRole { None, Graphic, Group, Mask };
  virtual DrawingRole RoleInDrawing() const { return DrawingRole::None; }

  // The routine ends when the object is deactivated or destroyed; on an inactive one it never runs.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { routines.Renew(); }

 protected:
  // Once, when the object is first active. Parents come before their children.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first step, when everything built with it has been created.
  virtual void OnStart() {}
  virtual void OnStep() {}
  virtual void OnLateStep() {}
  // Arranges its rectangle or its children's, in frames in which something has changed.
  virtual void OnLayout() {}
  virtual void OnGui() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  // Only if it was created. Everything that is destroyed along with it can still be reached.
  virtual void OnDestroy() {}

  // Between OnEnable and OnDisable.
  bool IsRunning() const { return running; }

 private:
  friend class Application;
  friend class GameObject;
  friend class World;

  void RunActivationHooks();

  GameObject* object = nullptr;
  Lifetime routines;
  bool enabled = true;
  bool created = false;
  bool started = false;
  // OnEnable has run, and OnDisable has not since.
  bool running = false;
};

}  // namespace lookwell
