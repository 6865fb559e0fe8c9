/*
 * Runs the engine from start to quit. The constructor marks its thread as the main one and
 * installs the host; Frame then moves time, input, hooks, coroutines and tweens on in a fixed
 * order, with destruction, scene loading and layout near its end. The pause, focus and quit flags
 * sit in one process-wide RunState that the static methods share, and the destructor resets it
 * after the teardown.
 */
#include "engine/application.h"

#include <vector>

#include "engine/async/workers.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/objects/scenes.h"
#include "engine/objects/world.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace lookwell {
namespace {

struct RunState {
  bool paused = false;
  // What the game was last told; the host's alone, and whether something of the device's holds it.
  bool focused = true;
  bool hostFocused = true;
  std::vector<LifetimeToken> focusTakers;
  bool quitRequested = false;
  int targetFrameRate = 30;
  Event<bool> pauseChanged;
  Event<> quitting;
  Event<> stoppingThreads;
};

RunState& State() { return ProcessState<RunState>(); }

// Set only on the thread that constructs the Application, so other threads read false.
thread_local bool isMainThread = false;

}  // namespace

Application::Application(Host host, Vec2 screenPixels) {
  isMainThread = true;
  Host::Current() = std::move(host);
  SetScreenSize(screenPixels);
}

// OnQuit hooks run while the objects still exist, and workers are joined before those objects go.
Application::~Application() {
  World& world = World::Current();
  world.Broadcast([](Component& component) { component.OnQuit(); });
  Workers::JoinAll();
  world.DestroyEverything();
  Scheduler::DestroyAll();
  Tween::DropAll();
  LogExceptions([] { Quitting().Raise(); });
  LogExceptions([] { StoppingThreads().Raise(); });
  // Handlers of the two events may have suspended new coroutines since the first call; those
  // frames must go before the process state that lists them is reset.
  Scheduler::DestroyAll();
  world.FreeBuried();
  ResetProcessState();
  isMainThread = false;
}

void Application::Frame(double elapsedSeconds) {
  Time::PassRealTime(elapsedSeconds);
  // Coroutines, tweens and sleeping workers stay where they are during a pause, since the calls
  // that move them on come after this return.
  if (IsPaused()) return;
  World& world = World::Current();
  Time::BeginFrame(elapsedSeconds);
  Input::BeginFrame();
  NoticeFocus();
  world.RunStartHooks();
  PointerEvents::Dispatch();
  world.Broadcast([](Component& component) { component.OnStep(); });
  Scheduler::ResumeDue();
  Tween::AdvanceAll(Time::Delta());
  world.Broadcast([](Component& component) { component.OnLateStep(); });
  world.DestroyMarked();
  Scenes::LoadRequested();
  world.UpdateLayout();
  world.FreeBuried();
  // Comes last, so that a woken worker already counts as background work when the next frame is
  // awaited.
  Workers::WakeSleepers();
}

bool Application::NeedsDrawing() const { return drawnRevision != World::Current().Revision(); }

void Application::Draw(IRenderer& renderer) {
  // Noted before painting, so that a revision made while painting still asks for another draw.
  drawnRevision = World::Current().Revision();
  Painter::PaintFrame(renderer);
}

void Application::RunGuiPass() {
  World::Current().Broadcast([](Component& component) { component.OnGui(); });
}

void Application::SetScreenSize(Vec2 pixels) {
  Screen::SetSize(pixels);
  World::Current().Root().Rect().SetSizeDelta(Screen::CanvasSize());
  World::Current().MarkChanged();
}

void Application::SetPaused(bool paused) {
  // The exchange yields the old value, so a repeated notice ends here and the hooks hear of
  // changes only.
  if (std::exchange(State().paused, paused) == paused) return;
  if (paused) Input::CancelFingers();
  World::Current().Broadcast([paused](Component& component) { component.OnPause(paused); });
  LogExceptions([paused] { PauseChanged().Raise(paused); });
}

void Application::SetFocused(bool focused) {
  State().hostFocused = focused;
  NoticeFocus();
}

void Application::TakeFocus(const Lifetime& holder) {
  State().focusTakers.push_back(holder.Token());
}

void Application::NoticeFocus() {
  RunState& state = State();
  // Dropping dead holders gives the focus back without anyone returning it. With the host focused
  // and one live holder the result below is false; once that holder dies, the next frame's call
  // makes it true and broadcasts it.
  std::erase_if(state.focusTakers, [](const LifetimeToken& taker) { return !taker.IsAlive(); });
  const bool focused = state.hostFocused && state.focusTakers.empty();
  if (std::exchange(state.focused, focused) == focused) return;
  World::Current().Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

bool Application::IsMainThread() { return isMainThread; }

bool Application::IsPaused() { return State().paused; }

bool Application::IsFocused() { return State().focused; }

void Application::Quit() { State().quitRequested = true; }

bool Application::IsQuitRequested() { return State().quitRequested; }

int Application::TargetFrameRate() { return State().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}

Event<bool>& Application::PauseChanged() { return State().pauseChanged; }

Event<>& Application::Quitting() { return State().quitting; }

Event<>& Application::StoppingThreads() { return State().stoppingThreads; }

}  // namespace lookwell
