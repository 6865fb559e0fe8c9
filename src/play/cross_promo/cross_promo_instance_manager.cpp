#include "play/cross_promo/cross_promo_instance_manager.h"

#include "engine/input/pointer_events.h"
#include "foundation/delay_call.h"
#include "play/cross_promo/cross_promo_page.h"

namespace lookwell {

void CrossPromoInstanceManager::Show(GameObject& parent) {
  if (pageInstance) {
    pageInstance->Object().SetParent(parent, false);
  } else {
    pageInstance = pagePrefab.Instantiate(*parentCanvas);
  }
  pageInstance->PrepareAppearAnimation();

  PointerEvents::SetEnabled(false);
  // Not tied to the page: input must come back even if the scene ends in this frame.
  DelayCall::SkipFrames(1, [page = pageInstance] {
    PointerEvents::SetEnabled(true);
    if (page) page->Show();
  });
}

void CrossPromoInstanceManager::Hide() {
  if (pageInstance) pageInstance->Hide();
}

}  // namespace lookwell
