/*
 * Draws the developer's console and passes what is clicked in it on to the main thread. F1 toggles
 * one lifetime, which both requests the immediate GUI and marks the window as open, so OnGui draws
 * nothing without it. The text typed into the filter narrows the actions and the variables alike.
 */
#include "desktop/gui/console_window.h"

#include <imgui.h>

#include "analytics/debug/analytics_overlay.h"
#include "analytics/debug/verbose.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "foundation/main_thread.h"
#include "platform/debug/debug_console.h"
#include "platform/debug/immediate_gui.h"
#include "platform/device.h"

namespace lookwell {
namespace {

// Of the screen; the analytics overlay and the banner show below it.
constexpr Vec2 kWindowSize{0.9f, 0.45f};
constexpr Vec2 kWindowCorner{0.05f, 0.03f};

// On a screen of 1000 by 2000 pixels, kWindowSize becomes 900 by 900.
ImVec2 OnScreen(Vec2 fraction) {
  const Vec2 pixels = fraction * Screen::Size();
  return {pixels.x, pixels.y};
}

}  // namespace

void ConsoleWindow::Init() {
  if (!Device::Current().isDevelopmentBuild) return;
  World::Current().PersistentRoot().AddChild("DebugConsole").Add<ConsoleWindow>();
}

void ConsoleWindow::OnCreate() {
  analyticsOverlay.Changed.Subscribe(*this, AnalyticsCore::Debug::SetEnabled);
  // Lists the loggers' switches.
  Verbose::Variables::Current();
}

void ConsoleWindow::OnStep() {
  if (Input::WasKeyPressed(Key::F1)) SetOpen(!showing);
}

void ConsoleWindow::SetOpen(bool open) {
  showing.reset();
  if (open) ImmediateGui::Request(showing.emplace());
}

void ConsoleWindow::OnGui() {
  if (!showing) return;
  bool staysOpen = true;
  // Set only as the window appears, so that it can be moved and resized while it is open.
  ImGui::SetNextWindowPos(OnScreen(kWindowCorner), ImGuiCond_Appearing);
  ImGui::SetNextWindowSize(OnScreen(kWindowSize), ImGuiCond_Appearing);
  if (ImGui::Begin("Debug console", &staysOpen)) {
    ImGui::SetNextItemWidth(-1);
    ImGui::InputTextWithHint("##filter", "Filter", filter.data(), filter.size());
    DrawEntries();
  }
  // Dear ImGui wants End for each Begin, even one that returned false for a collapsed window.
  ImGui::End();
  // Begin clears the flag when the close button is pressed.
  if (!staysOpen) SetOpen(false);
}

void ConsoleWindow::DrawEntries() const {
  // An empty filter passes every name.
  const ImGuiTextFilter wanted(filter.data());
  if (ImGui::CollapsingHeader("Actions", ImGuiTreeNodeFlags_DefaultOpen)) {
    for (const ConsoleAction& action : DebugConsole::Actions()) {
      const char* name = action.name.c_str();
      // In the game's own frame, where an action may throw or change scenes.
      if (wanted.PassFilter(name) && ImGui::Button(name, {-1, 0})) MainThread::Run(action.run);
    }
  }
  if (ImGui::CollapsingHeader("Variables", ImGuiTreeNodeFlags_DefaultOpen)) {
    for (const Handle<ConsoleVariable>& variable : DebugConsole::Variables()) {
      // The checkbox flips this copy; the variable itself changes only when the main thread runs
      // the captured value.
      bool value = variable->Value();
      const char* name = variable->Name().c_str();
      if (wanted.PassFilter(name) && ImGui::Checkbox(name, &value)) {
        MainThread::Run(variable->Guard([variable, value] { variable->SetValue(value); }));
      }
    }
  }
}

}  // namespace lookwell
