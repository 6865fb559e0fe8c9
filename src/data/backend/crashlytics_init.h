#pragma once

#include "engine/objects/component.h"

namespace lookwell {

// Placed in the boot scene; starts crash reporting once the back-end suite is available.
class CrashlyticsInit : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace lookwell
