/*
 * Shows web pages as plain text in a frame over the game. LoadUrl and GoBack change the history,
 * and ShowLatest then fetches whatever address is at its end, so going back loads the page again.
 * TextOf reduces the response to the words that are shown.
 */
#include "desktop/stand_ins/drawn_web_views.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/async/routine.h"
#include "engine/graphics/screen.h"
#include "engine/objects/world.h"
#include "platform/web/web_request.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/theme.h"

namespace lookwell {
namespace {

constexpr std::size_t kShownBytes = 1200;
constexpr float kAddressBarHeight = 100;

// The words between the tags of the page's body.
std::string TextOf(std::string_view page) {
  if (const std::size_t body = page.find("<body"); body != page.npos) page.remove_prefix(body);
  std::string text;
  bool isInTag = false;
  // The bytes must be unsigned: as negative values, those of non-ASCII characters would fail the
  // comparison with a space below and be lost.
  for (const unsigned char c : page) {
    const bool continuesCharacter = (c & 0xC0) == 0x80;
    // Stops at the limit without splitting a UTF-8 character. If a three-byte character starts at
    // 1199 bytes, its last two bytes are still taken, giving 1202, and the next character ends the
    // loop.
    if (text.size() >= kShownBytes && (!continuesCharacter || text.size() > kShownBytes + 3)) break;
    if (c == '<' || c == '>') isInTag = c == '<';
    // Tags, spaces and control characters all become a single space, and none is put at the start:
    // "<p>Hi <b>you</b></p>" gives "Hi you ".
    if (!isInTag && c != '>' && c > ' ') {
      text += c;
    } else if (!text.empty() && text.back() != ' ') {
      text += ' ';
    }
  }
  return text;
}

class DrawnWebView : public NativeWebView {
 public:
  explicit DrawnWebView(float topMargin) {
    frame = kit::Group(World::Current().PersistentRoot(), "WebView", kit::Fill({.top = topMargin}));
    frame->SetSortingOrder(theme::kWebViewOrder);
    kit::Blocker(*frame, "page", theme::kWhite);
    GameObject& bar =
        kit::Shape(*frame, "bar", theme::kBannerBand, 0, kit::Top(kAddressBarHeight)).Object();
    address = kit::Label(bar, "address", "", theme::kSmallSize, theme::kInk,
                         kit::Fill({.left = theme::kMargin, .right = theme::kMargin}));
    content = kit::Label(*frame, "content", "", theme::kSmallSize, theme::kInk,
                         kit::Fill({theme::kMargin, kAddressBarHeight + theme::kMargin,
                                    theme::kMargin, theme::kMargin}));
    content->SetAlignment(Anchor::kTopLeft);
  }
  ~DrawnWebView() override {
    // The handle is checked because the frame belongs to the world and may be destroyed before
    // this view.
    if (frame) frame->Destroy();
  }

  void LoadUrl(const std::string& url) override {
    history.push_back(url);
    ShowLatest();
  }
  bool CanGoBack() const override { return history.size() > 1; }
  void GoBack() override {
    if (!CanGoBack()) return;
    history.pop_back();
    ShowLatest();
  }
  int Progress() const override { return isLoaded ? 100 : 0; }

 private:
  void ShowLatest() {
    // Ends a fetch still under way, so that a slow earlier page cannot overwrite the newer one.
    // The history is not empty here: LoadUrl has just added to it, and GoBack leaves at least one
    // entry.
    loading.Renew();
    Fetch({.url = history.back()}).Start(loading);
  }

  Routine Fetch(HttpRequest page) {
    isLoaded = false;
    address->SetText(page.url);
    content->SetText("");
    const WebRequest request(std::move(page));
    const HttpResponse response = co_await request;
    content->SetText(response.Succeeded() ? TextOf(response.body) : response.error);
    // A failed page counts as loaded too, with its error as the content, so Progress reaches 100
    // either way.
    isLoaded = true;
  }

  Handle<GameObject> frame;
  Handle<Text> address;
  Handle<Text> content;
  std::vector<std::string> history;
  Lifetime loading;
  bool isLoaded = false;
};

}  // namespace

std::unique_ptr<NativeWebView> DrawnWebViews::Create(const Options& options) {
  if (failsToCreate) throw std::runtime_error("The device has no web view");
  // The margin comes in pixels but the frame is laid out in units: 300 pixels at 2.5 pixels per
  // unit make 120.
  return std::make_unique<DrawnWebView>(options.topMarginPixels / Screen::PixelsPerUnit());
}

}  // namespace lookwell
