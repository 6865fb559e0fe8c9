#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/objects/component.h"

namespace lookwell {

class PushButton;

// Shows a web page inside the game, below a band that holds the game's own close button. There is
// one page for all instances, and it outlives their scenes.
class WebView : public Component {
 public:
  static constexpr int MatchParent = -1;
  static constexpr int NoGravity = 0;

  // A page is on show.
  static bool isEnabled();
  static void Back();
  static bool CanGoBack();
  // From 0 to 100.
  static int Progress();

  // The margin is in pixels, and counts only when no page is on show yet.
  void Show(const std::string& url, int topMargin);
  void Close();

  Handle<PushButton> CloseBtn;
  Handle<GameObject> Panel;

 private:
  void OnCreate() override;
};

}  // namespace lookwell
