#include "play/cross_promo/cross_promo_settings.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources.h"

namespace lookwell {

const CrossPromoSettings& CrossPromoSettings::Instance() {
  if (const auto* shipped = Resources::Find<CrossPromoSettings>(kResourceName)) return *shipped;
  Log::Error("The cross-promotion settings were not found");
  return ProcessState<CrossPromoSettings>();
}

}  // namespace lookwell
