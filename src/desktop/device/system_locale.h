#pragma once

#include <string>

namespace lookwell {

// The language and region of the user's environment as "ll_CC"; "en_US" when it names none.
std::string SystemLocale();

}  // namespace lookwell
