#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

class PushButton;

// A screen of the first-run consent flow. Its buttons work only between Show and Hide.
class BaseTermsScreen : public Component {
 public:
  // Raised by every screen's Hide.
  static Event<>& OnHide();

  // Overrides call these first.
  virtual void Show();
  virtual void Hide();

 protected:
  void ListenWhileShown(const Handle<PushButton>& button, Action onClick);

 private:
  void OnDestroy() override { listening.EndLifetime(); }

  Lifetime listening;
};

// A plain background for the flow's screens.
class IsoIDFABg : public BaseTermsScreen {};

}  // namespace lookwell
