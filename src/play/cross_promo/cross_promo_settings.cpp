/*
 * Supplies the cross-promotion settings from one copy in process state, filled from the resources
 * at the first request.
 */
#include "play/cross_promo/cross_promo_settings.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources.h"

namespace lookwell {
namespace {

// Read once a run, like any settings asset.
struct LoadedSettings {
  std::optional<CrossPromoSettings> settings;
};

}  // namespace

const CrossPromoSettings& CrossPromoSettings::Instance() {
  std::optional<CrossPromoSettings>& loaded = ProcessState<LoadedSettings>().settings;
  if (!loaded) {
    const auto* shipped = Resources::Find<CrossPromoSettings>(kResourceName);
    if (!shipped) Log::Error("The cross-promotion settings were not found");
    // Empty settings are stored too, so after a failed lookup the error is logged once and the
    // search is not repeated.
    loaded = shipped ? *shipped : CrossPromoSettings{};
  }
  return *loaded;
}

}  // namespace lookwell
