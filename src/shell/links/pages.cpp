/*
 * Ties each page to a field of the link settings and opens the address found there.
 */
#include "shell/links/pages.h"

#include "platform/platform.h"
#include "platform/settings/app_settings.h"
#include "ui/native/open_link.h"

namespace lookwell {
namespace {

// The member pointer picks the field, and the settings are read at each call.
void Open(std::string LinkSettings::*page) { OpenLink(Platform::Get<AppSettings>().links.*page); }

}  // namespace

void Pages::OpenTerms() { Open(&LinkSettings::termsUrl); }

void Pages::OpenPrivacy() { Open(&LinkSettings::privacyUrl); }

void Pages::OpenStore() { Open(&LinkSettings::storeUrl); }

}  // namespace lookwell
