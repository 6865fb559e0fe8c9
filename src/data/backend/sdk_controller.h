#pragma once

#include "foundation/singletons/persistent_singleton.h"

namespace lookwell {

// The start-up step of the SDKs that need nothing but a first word.
class SDKController : public PersistentSingleton<SDKController> {
 public:
  void Init();

 private:
  static void CrashlyticsSDK(bool available);
  static void AppMetricaSDK();
};

}  // namespace lookwell
