/*
 * Builds the two-line version label from the version in the app settings and the compiled-in build
 * number.
 */
#include "shell/version.h"

#include <fmt/core.h>

#include "platform/platform.h"
#include "platform/settings/app_settings.h"

namespace lookwell {

std::string Version::Label() {
  return fmt::format("version: {}\nbuild number: {}", Platform::Get<AppSettings>().app.version,
                     BuildNumber);
}

}  // namespace lookwell
