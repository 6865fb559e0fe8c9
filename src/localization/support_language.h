#pragma once

#include <vector>

#include "localization/language_id.h"

namespace lookwell {

// The language that the device is set to.
LanguageId DeviceLanguage();

// The languages that the game may take from the device, and the one it uses otherwise.
struct SupportLanguage {
  LanguageId Default() const { return defaultLanguage; }
  const std::vector<LanguageId>& List() const { return languageList; }
  // The list, followed by the default.
  std::vector<LanguageId> All() const;
  // The device's language if it is one of All, else the default.
  LanguageId DefaultAuto() const;

  LanguageId defaultLanguage = LanguageId::English;
  std::vector<LanguageId> languageList;
};

}  // namespace lookwell
