#include "foundation/main_thread.h"

#include <deque>
#include <mutex>

#include "engine/application.h"

namespace lookwell {
namespace {

struct Dispatcher {
  std::recursive_mutex Mutex;
  std::deque<Action> Actions;
  Event<> onUpdate;
  Event<bool> onPause;
  Event<bool> focusChanged;
  Event<> onGui;
};

Dispatcher& State() { return ProcessState<Dispatcher>(); }

}  // namespace

void MainThread::Run(Action action) {
  // Only the main thread may make objects; start-up has done so before any other thread posts.
  if (Application::IsMainThread()) Instance();
  std::lock_guard lock(State().Mutex);
  State().Actions.push_back(std::move(action));
}

Event<>& MainThread::OnUpdate() { return State().onUpdate; }

Event<bool>& MainThread::OnPause() { return State().onPause; }

Event<bool>& MainThread::ApplicationFocusChanged() { return State().focusChanged; }

Event<>& MainThread::ApplicationOnGui() { return State().onGui; }

void MainThread::OnStep() {
  Dispatcher& state = State();
  {
    // Held throughout, so that a busy thread cannot keep the frame in this loop.
    std::lock_guard lock(state.Mutex);
    while (!state.Actions.empty()) {
      const Action action = std::move(state.Actions.front());
      state.Actions.pop_front();
      action();
    }
  }
  OnUpdate().Raise();
}

}  // namespace lookwell
