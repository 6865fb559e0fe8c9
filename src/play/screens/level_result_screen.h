#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/process_state.h"
#include "play/screens/level_result.h"
#include "play/screens/result_popup.h"
#include "ui/views/screen_view.h"

namespace lookwell {

// A win or lose screen: it shows a result on its popup, and passes the popup's buttons on as static
// events of the class Self.
template <class Self, class Root, class Popup>
class LevelResultScreen : public ScreenView<Root, LevelResult> {
 public:
  using OpenIntent = LevelResult;

  static ResultEvents& Events() { return ProcessState<ModeEvents>(); }
  static auto& ClickHome() { return Events().ClickHome; }
  static auto& ClickReplay() { return Events().ClickReplay; }
  static auto& ClickNext() { return Events().ClickNext; }
  static auto& ClickMore() { return Events().ClickMore; }
  static auto& ClickGetSeconds() { return Events().ClickGetSeconds; }

  static void OnClickHome() { ClickHome().Raise(); }
  static void OnClickReplay() { ClickReplay().Raise(); }
  static void OnClickNext() { ClickNext().Raise(); }
  static void OnClickMore() { ClickMore().Raise(); }
  static void OnClickGetSeconds() { ClickGetSeconds().Raise(); }

  Handle<Popup> popup;

 protected:
  using Click = Event<> ResultEvents::*;

  // All of them, unless the popup does the work of some itself.
  virtual std::vector<Click> ForwardedClicks() const {
    return {&ResultEvents::ClickHome, &ResultEvents::ClickReplay, &ResultEvents::ClickNext,
            &ResultEvents::ClickMore, &ResultEvents::ClickGetSeconds};
  }

  void OnCreate() override {
    BaseScreenView<Root>::OnCreate();
    for (const Click click : ForwardedClicks()) {
      ((*popup).*click).Subscribe(*this, [click] { (Events().*click).Raise(); });
    }
  }
  void OnOpen() override {
    BaseScreenView<Root>::OnOpen();
    popup->SetParams(this->Data.Level, this->Data.Found, this->Data.From);
  }

 private:
  struct ModeEvents : ResultEvents {};
};

}  // namespace lookwell
