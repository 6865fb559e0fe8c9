#pragma once

#include "scenes/kit/buttons.h"

namespace lookwell::kit {

// The width that a popup's content has.
constexpr float kPopupContentWidth = theme::kPopupWidth - 140;
constexpr Vec2 kPopupButtonSize{680, 150};
// Two of these fill a row.
constexpr Vec2 kPopupLinkSize{(kPopupContentWidth - theme::kGap) / 2, theme::kTouchSize};

struct PopupLook {
  // One of the Keys; without one, code fills in the title.
  std::string titleKey;
  Color titleColor = theme::kDeepSky;
};

struct PopupParts {
  // Covers the parent and starts inactive; the popup's component goes here.
  GameObject& root;
  Image& dim;
  GameObject& panel;
  Text& title;
  // A column for Sized widgets. The panel takes the height of those that are active.
  GameObject& content;
};

// A cream panel with a title band that pops up over the dimmed scene, clear of the banner.
PopupParts PopupFrame(GameObject& parent, std::string name, const PopupLook& look);

// The cross on the panel's corner.
ButtonParts CloseButton(const PopupParts& popup, std::string name);
// A button in the popup's column.
ButtonParts WideButton(const PopupParts& popup, std::string name, const ButtonLook& look);
ButtonParts WideHomeButton(const PopupParts& popup, std::string name);
// A paragraph in the popup's column, with room for that many lines.
Text& Paragraph(const PopupParts& popup, std::string name, std::string key, int lines);
// A large icon in the popup's column.
Image& PopupIcon(const PopupParts& popup, std::string_view icon);
// A row of Sized widgets in the popup's column.
GameObject& PopupRow(const PopupParts& popup, std::string name, float height);

}  // namespace lookwell::kit
