/*
 * Kept out of the template, so handle.h needs no stdexcept.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace lookwell {

void detail::ThrowEmptyHandle() {
  throw std::logic_error("A reference was used that is not set, or whose target is destroyed");
}

}  // namespace lookwell
