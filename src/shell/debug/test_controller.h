#pragma once

#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

class InputField;
class PushButton;
class Text;

// The testers' panel: the test-content mode, the daily challenge's test date and the saved level.
// It hides itself at its start. Input that makes no sense stores nothing, and a dialog says so.
class TestController : public Component {
 public:
  void OnTestContentMode();
  // The label shows the opposite of the flag.
  void SetUIisTestContentModet(bool flag);
  void SetDateOnClick();
  // Saves the typed level as the next one to play.
  void RestartApplication();

  Handle<PushButton> isTestContentModeBtn;
  Handle<Text> isTestContentModetxt;
  Handle<InputField> inputField;
  Handle<PushButton> setDateBtn;
  Handle<InputField> month;
  Handle<InputField> day;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace lookwell
