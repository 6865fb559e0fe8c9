#pragma once

#include <string>

#include "platform/consent_service.h"

namespace lookwell {

// Goes by the region of a locale: the GDPR applies in the EU, the EEA and the UK.
class LocaleConsent : public ConsentService {
 public:
  explicit LocaleConsent(std::string locale) : locale(std::move(locale)) {}

  bool IsUnderGdpr() const override;

 private:
  std::string locale;
};

}  // namespace lookwell
