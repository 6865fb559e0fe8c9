#pragma once

#include "shell/spare/web_view.h"

namespace lookwell {

// The height of the band that the page must leave free, in canvas units.
constexpr float kWebViewBandHeight = 160;

// The game's side of a web view: a hidden band with the close button.
WebView& BuildWebView(GameObject& parent);

}  // namespace lookwell
