#pragma once

#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// Brings work from any thread to the main thread, and relays the application's signals to code
// that is no component. Its object also hosts routines that must outlive a scene.
class MainThread : public PersistentSingleton<MainThread> {
 public:
  // Reaching this through Instance() is what creates the dispatcher.
  void Init() {}

  // From any thread. Actions run in the order posted, in the dispatcher's next step; one that is
  // posted by a running action runs in the same step. After one that throws, the rest wait a frame.
  static void Run(Action action);

  // Every frame, once the queue is empty.
  static Event<>& OnUpdate();
  static Event<bool>& OnPause();
  static Event<bool>& ApplicationFocusChanged();
  static Event<>& ApplicationOnGui();

 private:
  void OnStep() override;
  void OnGui() override { ApplicationOnGui().Raise(); }
  void OnPause(bool paused) override { OnPause().Raise(paused); }
  void OnFocus(bool focused) override { ApplicationFocusChanged().Raise(focused); }
};

}  // namespace lookwell
