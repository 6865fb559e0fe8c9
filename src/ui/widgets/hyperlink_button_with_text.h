#pragma once

#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"

namespace lookwell {

// Turns a link's text to the visited colour once it is pressed. Others open the link.
class HyperlinkButtonWithText : public Component {
 public:
  Handle<Text> hyperlinkText;
  Handle<PushButton> clickedButton;

 private:
  static constexpr Color kVisited{0.5f, 0, 1, 1};

  void OnStart() override {
    clickedButton->Clicked.Subscribe(*this, [this] { hyperlinkText->SetColor(kVisited); });
  }
};

}  // namespace lookwell
