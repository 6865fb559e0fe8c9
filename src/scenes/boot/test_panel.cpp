/*
 * Builds the testers' panel, with a content mode switch, a date to set and a level to set. The
 * widgets are handed to a test controller on the panel's object, which acts on them. The panel
 * outlives scene changes and is only switched on and off: the debug console shows it, and the
 * close button or the back key hides it.
 */
#include "scenes/boot/test_panel.h"

#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "localization/keys.h"
#include "platform/debug/debug_console.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "shell/debug/test_controller.h"

namespace lookwell {
namespace {

constexpr float kRowHeight = 132;
// Three cells and two gaps fill a row exactly. The level field takes two cells and the gap between
// them, which leaves one cell for its button.
constexpr float kCellWidth = (kit::kPopupContentWidth - 2 * theme::kGap) / 3;

// Takes the back key from the scene beneath for as long as its object shows.
class ClosedByBackKey : public Component {
  void OnEnable() override {
    // Each showing gets a new lifetime, and the key capture lasts as long as that. Hiding ends it,
    // which gives the key back to the scene.
    Input::CaptureKey(shown.emplace(), Key::Escape, [this] { Object().SetActive(false); });
  }
  void OnDisable() override { shown.reset(); }

  std::optional<Lifetime> shown;
};

// Builds a text field on a coloured well, with the typed text and the hint laid over the same
// inner area.
InputField& BuildField(GameObject& row, std::string name, std::string hintKey, float width) {
  Image& well = kit::Shape(row, std::move(name), theme::kSand, 32, kit::Sized({width, kRowHeight}));
  // The well takes the touches, so the whole cell can be tapped and not just the text.
  well.SetRaycastTarget(true);
  GameObject& object = well.Object();
  const kit::Spot inside = kit::Fill(Insets::All(16));
  auto& field = object.Add<InputField>();
  field.label = kit::Label(object, "label", "", theme::kBodySize, theme::kInk, inside);
  field.placeholder = kit::KeyLabel(object, "placeholder", std::move(hintKey), theme::kBodySize,
                                    theme::kSoftInk, inside)
                          .Object();
  return field;
}

PushButton& BuildSetButton(GameObject& row, std::string name) {
  return kit::MakeButton(row, std::move(name),
                         {.key = Keys::test_set, .textSize = theme::kBodySize},
                         kit::Sized({kCellWidth, kRowHeight}))
      .button;
}

}  // namespace

void BuildTestPanel(GameObject& root) {
  const auto frame = kit::PopupFrame(root, "TestController",
                                     {.titleKey = Keys::test_title, .titleColor = theme::kNavy});
  GameObject& panel = frame.root;
  // Its own sorting order places it among the other canvases, whichever scene is beneath.
  panel.SetSortingOrder(theme::kTestPanelOrder);
  panel.KeepAcrossScenes();
  // Active at first, so that its start, which hides it, is over before the console shows it.
  panel.SetActive(true);
  auto& controller = panel.Add<TestController>();

  const auto mode =
      kit::MakeButton(frame.content, "isTestContentModeBtn",
                      {.tone = theme::kBlue, .text = " ", .textSize = theme::kBodySize},
                      kit::Sized({kit::kPopupContentWidth, kRowHeight}));
  // The button and its label are stored apart, so that the controller can rewrite the text, which
  // is just a space until then.
  controller.isTestContentModeBtn = mode;
  controller.isTestContentModetxt = mode.label;

  GameObject& date = kit::PopupRow(frame, "date", kRowHeight);
  controller.month = BuildField(date, "month", Keys::test_month, kCellWidth);
  controller.day = BuildField(date, "day", Keys::texts_daily_day, kCellWidth);
  controller.setDateBtn = BuildSetButton(date, "setDateBtn");

  GameObject& level = kit::PopupRow(frame, "level", kRowHeight);
  controller.inputField =
      BuildField(level, "inputField", Keys::texts_level, 2 * kCellWidth + theme::kGap);
  // This button is not stored in the controller as the date's is; its click is wired here
  // directly.
  BuildSetButton(level, "setLevelBtn").Clicked.Subscribe(controller, [&controller] {
    controller.RestartApplication();
  });

  // Hiding is enough: the panel is kept and shown again later, so it must not be destroyed here.
  const Action close = [&panel] { panel.SetActive(false); };
  kit::CloseButton(frame, "closeTestPanel").button.Clicked.Subscribe(panel, close);
  panel.Add<ClosedByBackKey>();
  // The console is global and holds on to the action, so the panel's Guard is wrapped around it.
  DebugConsole::RegisterAction("Test panel", panel.Guard([&panel] { panel.SetActive(true); }));
}

}  // namespace lookwell
