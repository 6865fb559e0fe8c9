#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace lookwell {

class PushButton;
class Text;

// Says that a level could not be loaded. It is made above the curtain, and removes itself.
class ErrorPopup : public Component {
 public:
  // The resource that holds its Template, for those who have no loading screen.
  static constexpr char kResourceName[] = "UI/ErrorPopup";

  static Event<>& Showed();
  static Event<>& OnRetryClicked();
  static Event<>& OnHomeClicked();

  static bool IsStorageFull();

  Handle<PushButton> TryAgain;
  Handle<PushButton> Home;
  Handle<Text> message;

 private:
  void OnStart() override;
  void Retry();
  void GoHome();
};

}  // namespace lookwell
