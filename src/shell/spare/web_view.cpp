/*
 * Keeps a single native page in process state: the first Show creates it, later ones load their
 * address into it, and Close drops it. The static queries work without an instance and answer
 * false or 0 when there is no page.
 */
#include "shell/spare/web_view.h"

#include "engine/core/log.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/push_button.h"
#include "platform/native_ui/native_web_view.h"
#include "platform/platform.h"

namespace lookwell {
namespace {

std::unique_ptr<NativeWebView>& View() { return ProcessState<std::unique_ptr<NativeWebView>>(); }

}  // namespace

bool WebView::isEnabled() { return View() != nullptr; }

void WebView::Back() {
  if (View()) View()->GoBack();
}

bool WebView::CanGoBack() { return View() && View()->CanGoBack(); }

int WebView::Progress() { return View() ? View()->Progress() : 0; }

void WebView::Show(const std::string& url, int topMargin) {
  Panel->SetActive(true);
  try {
    if (!View()) {
      View() = Platform::Get<WebViewService>().Create({.width = MatchParent,
                                                       .height = MatchParent,
                                                       .gravity = NoGravity,
                                                       .topMarginPixels = topMargin,
                                                       .runsScripts = true,
                                                       .allowsGeolocation = false});
    }
    // Inside the try as well, so a failure to create the page or to load the address is logged and
    // goes no further. The panel stays active then.
    View()->LoadUrl(url);
  } catch (const std::exception& error) {
    Log::Error("Show WebView error {}", error.what());
  }
}

void WebView::Close() {
  // Resetting an empty pointer does nothing, so this also works after a failed Show.
  View().reset();
  Panel->SetActive(false);
}

void WebView::OnCreate() {
  CloseBtn->Clicked.Subscribe(*this, [this] { Close(); });
}

}  // namespace lookwell
