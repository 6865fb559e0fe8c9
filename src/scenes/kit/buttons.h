#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"

namespace lookwell::kit {

// A button shows an icon, a label, both or neither.
struct ButtonLook {
  theme::Tone tone = theme::kGreen;
  // A "glyph_" icon takes the tone's ink.
  std::string icon;
  // One of the Keys, or a plain text. A label that code fills in starts as " ".
  std::string key;
  std::string text;
  float textSize = theme::kButtonTextSize;
};

// Converts to the Handle<PushButton> that a component's field wants.
struct ButtonParts {
  operator Handle<PushButton>() const { return button; }

  PushButton& button;
  // What sinks when it is pressed; badges and further labels go in here.
  GameObject& face;
  Image* icon;
  Text* label;
  // The coloured top over the lip; none for a link.
  Image* top = nullptr;
};

// A rounded button with a lip, which pales while it is not interactable. The spot has a fixed size.
// It plays no sound: that is its handler's first step.
ButtonParts MakeButton(GameObject& parent, std::string name, const ButtonLook& look,
                       const Spot& spot);

// Text that is tapped like a link.
ButtonParts LinkButton(GameObject& parent, std::string name, std::string key, const Spot& spot);

// A red disc on the top right corner of its parent.
Image& CornerBadge(GameObject& parent, std::string name, float diameter);

}  // namespace lookwell::kit
