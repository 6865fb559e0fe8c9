/*
 * Builds a WebView component with a panel, inactive at first, that holds its close button.
 */
#include "scenes/spare/web_view_panel.h"

#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"

namespace lookwell {

WebView& BuildWebView(GameObject& parent) {
  auto& view = kit::Group(parent, "WebView").Add<WebView>();
  view.Panel = kit::Blocker(view.Object(), "Panel", theme::kDeepSky).Object();
  view.Panel->SetActive(false);
  // Offset by 160 / 2 = 80 units from the top right corner on both axes, which puts it midway down
  // the band.
  view.CloseBtn = kit::MakeButton(
      *view.Panel, "CloseBtn", {.tone = theme::kRed, .icon = "glyph_close"},
      kit::At(Anchor::kTopRight, Vec2(-kWebViewBandHeight / 2), Vec2(theme::kTouchSize)));
  return view;
}

}  // namespace lookwell
