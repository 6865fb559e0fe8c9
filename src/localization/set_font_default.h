#pragma once

#include "engine/objects/component.h"

namespace lookwell {

// With the flag cleared, the localized text on this object keeps its own font.
class SetFontDefault : public Component {
 public:
  bool isDefaultFont = true;
};

}  // namespace lookwell
