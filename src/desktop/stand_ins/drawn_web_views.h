#pragma once

#include "platform/native_ui/native_web_view.h"

namespace lookwell {

// The phone's browser view, as a frame drawn over the game. It fetches each page and shows its
// address and the beginning of its text, with no layout, links or scripts.
class DrawnWebViews : public WebViewService {
 public:
  std::unique_ptr<NativeWebView> Create(const Options& options) override;

  bool failsToCreate = false;
};

}  // namespace lookwell
