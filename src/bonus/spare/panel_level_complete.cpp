/*
 * Opens the promotion popup ahead of the base class's own opening steps, when the mode is normal
 * and the level equals the configured index.
 */
#include "bonus/spare/panel_level_complete.h"

#include "bonus/spare/bonus_level_promo_popup.h"
#include "data/config/config_manager.h"

namespace lookwell {

void PanelLevelComplete::OnOpen() {
  const bool isNormal = Data.GameMode == DataController::GameModeType::Normal;
  if (isNormal && Data.Level == ConfigManager::DailyChallengePopupIndex())
    bonusLevelPromoPopup->Open();
  ScreenView::OnOpen();
}

}  // namespace lookwell
