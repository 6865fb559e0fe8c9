/*
 * Lets testers change stored state from a panel. The date and level actions parse their fields
 * first, and bad input returns with an error dialog before any write. Each successful action
 * stores its value and then asks for a restart, which the tester has to do.
 */
#include "shell/debug/test_controller.h"

#include "data/config/config_manager.h"
#include "data/save/data_controller.h"
#include "engine/core/parse_integer.h"
#include "engine/time/clock.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "localization/texts.h"
#include "platform/preferences.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {
namespace {

std::optional<int> NumberIn(const InputField& field) {
  // Only the view is trimmed, so the field keeps its text; a text of blanks ends up empty, which
  // stops both loops.
  std::string_view text = field.GetText();
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return ParseInteger<int>(text);
}

// Only 1 counts as on, so a toggle from any other value gives 1.
bool IsTestContentMode() { return ConfigManager::isTestContentMode() == 1; }

void AskForRestart() {
  NativeUIManager::Instance().ShowNativeDialog("Warning", "Please restart your device");
}

void Refuse(const std::string& reason) {
  NativeUIManager::Instance().ShowNativeDialog(Texts::Error_ErrorLabel(), reason);
}

}  // namespace

void TestController::OnTestContentMode() {
  ConfigManager::SetIsTestContentMode(IsTestContentMode() ? 0 : 1);
  // Read again after the write: with the mode now on, the flag is false and the label says True.
  SetUIisTestContentModet(!IsTestContentMode());
  AskForRestart();
}

void TestController::SetUIisTestContentModet(bool flag) {
  isTestContentModetxt->SetText(fmt::format("Test content mode: {0}", flag ? "False" : "True"));
}

void TestController::SetDateOnClick() {
  const auto monthNumber = NumberIn(*month);
  const auto dayNumber = NumberIn(*day);
  // Both numbers are tested before they are dereferenced. The current year decides whether 29
  // February passes, and the year is not stored.
  if (!monthNumber || !dayNumber ||
      !DateTime::IsValidDate(Clock::Today().Year(), *monthNumber, *dayNumber)) {
    return Refuse(Texts::Test_badDate());
  }
  Preferences::SetInt("SetDateOnClickM", *monthNumber);
  Preferences::SetInt("SetDateOnClickD", *dayNumber);
  AskForRestart();
}

void TestController::RestartApplication() {
  const auto level = NumberIn(*inputField);
  if (!level || *level < 1) return Refuse(Texts::Test_badLevel());
  DataController::Data().SetLevelNumber(*level);
  DataController::SaveData(/*saveToRemote=*/true);
  AskForRestart();
}

void TestController::OnCreate() {
  isTestContentModeBtn->Clicked.Subscribe(*this, [this] { OnTestContentMode(); });
  setDateBtn->Clicked.Subscribe(*this, [this] { SetDateOnClick(); });
  SetUIisTestContentModet(!IsTestContentMode());
}

// Hidden only now, after OnCreate has linked the buttons and set the label.
void TestController::OnStart() { Object().SetActive(false); }

}  // namespace lookwell
