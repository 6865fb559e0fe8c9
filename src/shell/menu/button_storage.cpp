#include "shell/menu/button_storage.h"

namespace lookwell {

void ButtonStorage::OpenBonusLevelsStorage() {}

}  // namespace lookwell
