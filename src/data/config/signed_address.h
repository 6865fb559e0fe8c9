#pragma once

#include <string>
#include <string_view>

namespace lookwell {

// An address at which the game's bucket serves the object for the next ten seconds; it must reach
// no log. After a failure, which is logged, it is empty, and a request for it fails like any other.
// Any thread may call it.
std::string SignedAddressOf(std::string_view objectKey);

}  // namespace lookwell
