/*
 * Asks the platform's LinkOpener to open the address, and shows a localized toast if that fails.
 */
#include "ui/native/open_link.h"

#include "localization/texts.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "ui/native/android_native_ui.h"

namespace lookwell {

void OpenLink(const std::string& url) {
  if (!Platform::Get<LinkOpener>().Open(url)) {
    AndroidNativeUI::Plugin::ShowToast(Texts::Text_linkUnavailable());
  }
}

}  // namespace lookwell
