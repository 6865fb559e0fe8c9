#pragma once

#include "platform/platform.h"

namespace lookwell {

// The stand-in that the running game has behind one of its interfaces.
template <class Implementation, class Interface>
Implementation& StandIn() {
  return dynamic_cast<Implementation&>(Platform::Get<Interface>());
}

}  // namespace lookwell
