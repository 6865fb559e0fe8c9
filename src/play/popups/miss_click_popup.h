#pragma once

#include <string>

#include "engine/core/event.h"
#include "ui/popups/base_popup.h"

namespace lookwell {

class PushButton;

// Offers a hint to a player who keeps missing, but not more often than the remote interval allows.
class MissClickPopup : public BasePopup {
 public:
  static Event<>& OnShow();
  static Event<>& OnUseHint();
  // Closed by either button; it follows OnUseHint.
  static Event<>& OnBtnClose();

  void Show() override;

  Handle<PushButton> buttonClose;
  Handle<PushButton> buttonUseHint;
  // Marks the hint as costing a video.
  Handle<GameObject> adImage;

 private:
  static std::string LastTimerValue();
  // -1 when it is too soon. Otherwise it notes the moment, and answers 0 the first time, then 1.
  static int Timer();

  void OnCreate() override;
  void Close(bool usesHint);
};

}  // namespace lookwell
