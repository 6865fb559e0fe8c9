/*
 * Matches the device's language against the supported ones and falls back to the default.
 */
#include "localization/support_language.h"

#include <algorithm>

#include "platform/device.h"

namespace lookwell {

LanguageId DeviceLanguage() { return LanguageOfLocale(Device::Current().locale); }

std::vector<LanguageId> SupportLanguage::All() const {
  std::vector<LanguageId> all = languageList;
  // A default that is also listed appears twice, which a count above zero tolerates.
  all.push_back(defaultLanguage);
  return all;
}

LanguageId SupportLanguage::DefaultAuto() const {
  const LanguageId device = DeviceLanguage();
  return std::ranges::count(All(), device) > 0 ? device : defaultLanguage;
}

}  // namespace lookwell
