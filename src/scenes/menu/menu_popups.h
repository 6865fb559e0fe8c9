#pragma once

#include "shell/menu/exit_popup.h"
#include "shell/menu/settings_popup.h"

namespace lookwell {

// With a button that brings up the rate prompt.
SettingsPopup& BuildSettingsPopup(GameObject& parent);
ExitPopup& BuildExitPopup(GameObject& parent);

}  // namespace lookwell
