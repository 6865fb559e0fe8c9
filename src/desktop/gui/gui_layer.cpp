/*
 * Drives one Dear ImGui frame for each call of Run and shows the resulting draw lists as pictures
 * in the scene tree. Touches, typed text and queued keys go in before the frame begins, and the
 * windows come out as draw data after it is rendered. Each draw list goes to the panel with the
 * same index, which repaints only if its bytes differ from those it showed last.
 */
#include "desktop/gui/gui_layer.h"

#include <imgui.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/gui/gui_picture.h"
#include "engine/application.h"
#include "engine/core/process_state.h"
#include "engine/graphics/screen.h"
#include "engine/input/pointer_handlers.h"
#include "engine/objects/world.h"
#include "engine/time/time.h"
#include "engine/widgets/image.h"
#include "platform/debug/immediate_gui.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"

namespace lookwell {
namespace {

// The built-in font is sharp only at multiples of this.
constexpr float kBuiltInFontPixels = 13;
constexpr float kFontUnits = 39;
// Dear ImGui asserts that time moves on between frames, so a zero delta is raised to this.
constexpr float kShortestFrameSeconds = 0.001f;

struct LayerSlot {
  Handle<GuiLayer> layer;
};

template <class T>
std::string BytesOf(const ImVector<T>& items) {
  return {reinterpret_cast<const char*>(items.begin()), reinterpret_cast<const char*>(items.end())};
}

}  // namespace

// Shows one window. It paints anew only when the window has changed, so an idle GUI draws no
// frames.
class GuiLayer::Panel : public Image, public IScrollHandler {
 public:
  void Show(const ImDrawList& list) {
    std::string content = BytesOf(list.VtxBuffer) + BytesOf(list.IdxBuffer);
    if (content == shownContent) return;
    shownContent = std::move(content);
    const GuiPicture picture = PaintGui(list, *ImGui::GetIO().Fonts);
    SetSprite({picture.bitmap});
    const Vec2 size = GetSprite().Size();
    // Kept in screen pixels for OnScroll, while the rectangle is placed in world units.
    middle = picture.corner + size / 2.f;
    Rect().Place(Anchor::kCenter, Screen::ToWorld(middle), size / Screen::PixelsPerUnit());
  }

  // Fingers do not hover, so the pointer is taken to be in the middle of this window.
  void OnScroll(float notches) override {
    ImGui::GetIO().MousePos = {middle.x, middle.y};
    ImGui::GetIO().MouseWheel += notches;
  }

 private:
  std::string shownContent;
  Vec2 middle{0};
};

// Destroys the layer as soon as the GUI is not wanted, and leaves it as it is while the
// application is paused. The order of the steps matters: NewFrame reads the input, and ShowWindows
// needs the draw data that Render completes.
void GuiLayer::Run(Application& application) {
  Handle<GuiLayer>& layer = ProcessState<LayerSlot>().layer;
  if (!ImmediateGui::IsWanted()) {
    if (layer) layer->Object().DestroyNow();
    return;
  }
  if (Application::IsPaused()) return;
  if (!layer) layer = kit::Group(World::Current().PersistentRoot(), "Gui").Add<GuiLayer>();
  layer->FeedInput();
  ImGui::NewFrame();
  application.RunGuiPass();
  ImGui::Render();
  layer->CaptureKeysWhileTyping();
  layer->ShowWindows();
}

void GuiLayer::OnCreate() {
  Object().SetSortingOrder(theme::kDebugGuiOrder);
  context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  // The engine's key values serve as the indices into KeysDown, here and in FeedInput.
  io.KeyMap[ImGuiKey_Escape] = static_cast<int>(Key::Escape);
  io.KeyMap[ImGuiKey_Enter] = static_cast<int>(Key::Enter);
  io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::Backspace);

  // A whole number, at least 1: at one pixel per unit 39 / 13 gives 3 and a font of 39 pixels,
  // while at 0.1 the rounded 0 is raised to 1.
  const float scale =
      std::max(1.f, std::round(kFontUnits * Screen::PixelsPerUnit() / kBuiltInFontPixels));
  ImFontConfig font;
  font.SizePixels = kBuiltInFontPixels * scale;
  // AddFontDefault sets these two itself only when it is given no config.
  font.OversampleH = 1;
  font.PixelSnapH = true;
  io.Fonts->AddFontDefault(&font);
  io.Fonts->Build();
  ImGui::GetStyle().ScaleAllSizes(scale);
}

void GuiLayer::OnDestroy() { ImGui::DestroyContext(context); }

void GuiLayer::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {Screen::Size().x, Screen::Size().y};
  io.DeltaTime = std::max(Time::Delta(), kShortestFrameSeconds);

  const std::vector<Touch>& touches = Input::Touches();
  // A second finger releases the button, and the position then stays where it last was.
  io.MouseDown[0] = touches.size() == 1 && !touches.front().HasEnded();
  if (touches.size() == 1) io.MousePos = {touches.front().position.x, touches.front().position.y};

  io.AddInputCharactersUTF8(Input::TypedText().c_str());
  // A key is down for one frame and up for the next, so that quick repeats each count.
  const bool wasKeyDown = std::ranges::count(io.KeysDown, true) > 0;
  std::ranges::fill(io.KeysDown, false);
  // Two presses queued in one frame thus play as down, up, down over three frames.
  if (wasKeyDown || pressedKeys.empty()) return;
  io.KeysDown[static_cast<int>(pressedKeys.front())] = true;
  pressedKeys.erase(pressedKeys.begin());
}

// The lifetime is made once when a text field takes the keys and reset when it lets go, so the
// keys are not captured anew in each frame.
void GuiLayer::CaptureKeysWhileTyping() {
  if (!ImGui::GetIO().WantTextInput) return typing.reset();
  if (typing) return;
  Input::CaptureKeys(typing.emplace(), [this](Key key) { pressedKeys.push_back(key); });
}

// Panels are added as needed and kept for later; those beyond the current number of draw lists are
// only made inactive.
void GuiLayer::ShowWindows() {
  const ImDrawData& frame = *ImGui::GetDrawData();
  while (std::ssize(panels) < frame.CmdListsCount) {
    panels.emplace_back(Object().AddChild("GuiWindow").Add<Panel>());
  }
  for (int i = 0; i < std::ssize(panels); ++i) {
    panels[i]->Object().SetActive(i < frame.CmdListsCount);
    if (i < frame.CmdListsCount) panels[i]->Show(*frame.CmdLists[i]);
  }
}

}  // namespace lookwell
