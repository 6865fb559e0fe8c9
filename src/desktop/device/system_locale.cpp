/*
 * Takes the first of three environment variables that is not empty and cuts off encoding and
 * modifier: "de_DE.UTF-8" gives "de_DE".
 */
#include "desktop/device/system_locale.h"

#include <cstdlib>
#include <string_view>

namespace lookwell {

std::string SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view full = value;
    const std::string_view locale = full.substr(0, full.find_first_of(".@"));
    if (locale != "C" && locale != "POSIX") return std::string(locale);
    // The first value found decides, so LC_ALL=C hides LANG.
    break;
  }
  return "en_US";
}

}  // namespace lookwell
