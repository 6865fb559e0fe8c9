/*
 * Decides from the two characters after a locale's first underscore, such as "DE" in "de_DE",
 * whether the GDPR applies; a locale without an underscore counts as outside it.
 */
#include "desktop/stand_ins/locale_consent.h"

#include <algorithm>
#include <string_view>

namespace lookwell {
namespace {

constexpr std::string_view kGdprRegions[] = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
    "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

}  // namespace

bool LocaleConsent::IsUnderGdpr() const {
  const std::size_t separator = locale.find('_');
  return separator != std::string::npos &&
         std::ranges::count(kGdprRegions, locale.substr(separator + 1, 2)) > 0;
}

}  // namespace lookwell
