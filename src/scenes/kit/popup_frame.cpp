/*
 * Builds the common frame of the popups and the widgets that go into its column. PopupFrame makes
 * the root, the dimmed blocker, the panel with its title band and the content column, and returns
 * them as PopupParts, which the other functions take. Widgets appear in the column in the order of
 * the calls that add them. The column's height follows its content, and the panel's height follows
 * the column.
 */
#include "scenes/kit/popup_frame.h"

#include "engine/widgets/linear_layout.h"
#include "localization/keys.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"

namespace lookwell::kit {
namespace {

constexpr float kContentPadding = 52;
constexpr float kIconSize = 210;
// Leaves room for the close button.
constexpr float kTitleSides = 110;

// Gives the panel the height of its title band and content.
class PanelFitter : public Component {
 public:
  explicit PanelFitter(GameObject& content) : content(content) {}

 private:
  void OnLayout() override {
    // The content starts right below the title band, so the sum of the two heights is the whole
    // panel. It is set again on layout, so the panel follows when widgets are shown or hidden.
    Rect().SetSizeDelta({theme::kPopupWidth, theme::kPopupTitleHeight + content->Rect().Size().y});
  }

  Handle<GameObject> content;
};

Text& TitleBand(GameObject& panel, const PopupLook& look) {
  constexpr float kHeight = theme::kPopupTitleHeight;
  GameObject& band =
      Shape(panel, "titleBand", look.titleColor, theme::kPanelRadius, Top(kHeight)).Object();
  // The band has rounded corners on all sides. This square strip covers the lower ones, so that
  // the band meets the content in a straight edge.
  Shape(band, "foot", look.titleColor, 0, Bottom(theme::kPanelRadius));
  return KeyLabel(band, "title", look.titleKey, theme::kHeadingSize + 6, theme::kWhite,
                  Fill({kTitleSides, 12, kTitleSides, 6}));
}

}  // namespace

PopupParts PopupFrame(GameObject& parent, std::string name, const PopupLook& look) {
  GameObject& root = Group(parent, std::move(name));
  // The popup stays hidden while it is built and its component is added. The fade and the pop then
  // play when it is shown.
  root.SetActive(false);
  Image& dim = Blocker(root, "dim", theme::kDim);
  FadeIn(dim.Object());

  // The height of 0 is a placeholder until PanelFitter sets it. The dim covers the whole root,
  // while the panel is centred in the area that the banner leaves free.
  GameObject& panel = Panel(AboveBanner(root, "area"), "panel", theme::kCream, theme::kSand,
                            theme::kPanelRadius, Sized({theme::kPopupWidth, 0}));
  PopIn(panel);
  Text& title = TitleBand(panel, look);

  GameObject& content = Column(panel, "content", theme::kGap, Top(0, theme::kPopupTitleHeight));
  // The column has no height yet and must grow downwards from the title band, not both ways from
  // its middle.
  content.Rect().SetPivot(Anchor::kTop);
  auto& column = *content.Get<LinearLayout>();
  column.padding = kContentPadding;
  column.fitsContent = true;
  panel.Add<PanelFitter>(content);
  return {root, dim, panel, title, content};
}

ButtonParts CloseButton(const PopupParts& popup, std::string name) {
  // The button belongs to the panel, not to the column, which would lay it out among the content.
  // It keeps to the corner whatever height the panel takes.
  return MakeButton(popup.panel, std::move(name), {.tone = theme::kRed, .icon = "glyph_close"},
                    At(Anchor::kTopRight, {-28, -24}, Vec2(theme::kTouchSize)));
}

ButtonParts WideButton(const PopupParts& popup, std::string name, const ButtonLook& look) {
  return MakeButton(popup.content, std::move(name), look, Sized(kPopupButtonSize));
}

ButtonParts WideHomeButton(const PopupParts& popup, std::string name) {
  return WideButton(popup, std::move(name),
                    {.tone = theme::kBlue, .icon = "glyph_home", .key = Keys::texts_main});
}

Text& Paragraph(const PopupParts& popup, std::string name, std::string key, int lines) {
  // The height is fixed by `lines`, with 2 units to spare. A translation that needs more lines
  // does not enlarge the popup: its text shrinks instead.
  const float height = lines * theme::kBodySize * TextLayout::kLineHeightEms + 2;
  return KeyLabel(popup.content, std::move(name), std::move(key), theme::kBodySize, theme::kInk,
                  Sized({kPopupContentWidth, height}));
}

Image& PopupIcon(const PopupParts& popup, std::string_view icon) {
  return Icon(popup.content, "icon", icon, Sized(Vec2(kIconSize)));
}

// Its spacing is the gap that kPopupLinkSize allows for, so two links fill the row exactly.
GameObject& PopupRow(const PopupParts& popup, std::string name, float height) {
  return Row(popup.content, std::move(name), theme::kGap, Sized({kPopupContentWidth, height}));
}

}  // namespace lookwell::kit
