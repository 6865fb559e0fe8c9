#include "shell/links/pages.h"

#include "platform/link_opener.h"
#include "platform/platform.h"
#include "platform/settings/app_settings.h"

namespace lookwell {
namespace {

void Open(std::string LinkSettings::*page) {
  Platform::Get<LinkOpener>().Open(Platform::Get<AppSettings>().links.*page);
}

}  // namespace

void Pages::OpenTerms() { Open(&LinkSettings::termsUrl); }

void Pages::OpenPrivacy() { Open(&LinkSettings::privacyUrl); }

void Pages::OpenStore() { Open(&LinkSettings::storeUrl); }

}  // namespace lookwell
