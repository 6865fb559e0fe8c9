/*
 * Keeps recent events as text lines in one shared state and draws them with ImGui over the lower
 * part of the screen. Add appends a line, the main thread's update ages it until its time runs
 * out, and the GUI callback draws what is left. Switching the overlay on or off affects the
 * drawing alone; lines are collected and aged either way.
 */
#include "analytics/debug/analytics_overlay.h"

#include <imgui.h>
#include <optional>

#include "engine/core/process_state.h"
#include "engine/graphics/screen.h"
#include "engine/time/time.h"
#include "foundation/main_thread.h"
#include "platform/debug/immediate_gui.h"

namespace lookwell {
namespace {

constexpr float kTopFromBottomPixels = 500;
constexpr float kHeightPixels = 400;
constexpr float kFontPixels = 50;

struct Overlay : Lifetime {
  Overlay() {
    MainThread::OnUpdate().Subscribe(*this, [this] { Age(); });
  }

  void Age() {
    for (AnalyticsDebugData& line : lines) line.ShowTime -= Time::Delta();
    std::erase_if(lines, [](const AnalyticsDebugData& line) { return line.ShowTime <= 0; });
  }

  void Draw() const {
    // On a screen 1920 pixels high the window runs from 1420 to 1820, leaving 100 free below.
    ImGui::SetNextWindowPos({0, Screen::Size().y - kTopFromBottomPixels});
    ImGui::SetNextWindowSize({Screen::Size().x, kHeightPixels});
    if (ImGui::Begin(
            "Analytics", nullptr,
            ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove)) {
      ImGui::SetWindowFontScale(kFontPixels / ImGui::GetFont()->FontSize);
      for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        ImGui::TextWrapped("%s", line->Message.c_str());
        ImGui::Separator();
      }
    }
    // ImGui needs End after every Begin, even one that returned false.
    ImGui::End();
  }

  std::vector<AnalyticsDebugData> lines;
  // Exists while the overlay is on.
  std::optional<Lifetime> showing;
};

Overlay& State() { return ProcessState<Overlay>(); }

}  // namespace

AnalyticsDebugData::AnalyticsDebugData(const std::string& eventName, const EventParameters& param,
                                       float showTime)
    : ShowTime(showTime), Message(eventName + ": ") {
  for (const auto& [key, value] : param) Message += key + ": " + ToString(value) + "; ";
}

bool AnalyticsCore::Debug::Enabled() { return State().showing.has_value(); }

void AnalyticsCore::Debug::SetEnabled(bool enabled) {
  // Ending the old lifetime first drops its subscription, so that enabling twice does not draw
  // twice.
  State().showing.reset();
  if (!enabled) return;
  const Lifetime& showing = State().showing.emplace();
  ImmediateGui::Request(showing);
  MainThread::ApplicationOnGui().Subscribe(showing, [] { State().Draw(); });
}

void AnalyticsCore::Debug::Add(AnalyticsDebugData line) {
  State().lines.push_back(std::move(line));
}

const std::vector<AnalyticsDebugData>& AnalyticsCore::Debug::Data() { return State().lines; }

}  // namespace lookwell
