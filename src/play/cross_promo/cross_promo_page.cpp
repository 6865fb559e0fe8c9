/*
 * Runs the page of promoted games. Show fills the existing views from the settings, activates the
 * object, starts the entrance and records the page as open in process-wide state. Closing clears
 * that record first, then plays the exit and deactivates the object when it ends, so enable() is
 * already false while the page is still fading.
 */
#include "play/cross_promo/cross_promo_page.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"
#include "play/cross_promo/cross_promo_item_view.h"
#include "play/cross_promo/cross_promo_settings.h"
#include "ui/audio/audio_controller.h"

namespace lookwell {
namespace {

constexpr float kAppearSeconds = 0.3f;
constexpr float kAppearStaggerSeconds = 0.075f;
constexpr float kHideSeconds = 0.2f;
constexpr float kHideStaggerSeconds = 0.05f;

// A handle, so that a page that goes with its scene no longer counts as open.
Handle<CrossPromoPage>& OpenPage() { return ProcessState<Handle<CrossPromoPage>>(); }

}  // namespace

bool CrossPromoPage::enable() { return static_cast<bool>(OpenPage()); }

void CrossPromoPage::PrepareAppearAnimation() {
  SetFadedItemsAlpha(0);
  for (const auto& view : crossPromoItems) view->PrepareAppear();
}

void CrossPromoPage::Show() {
  const auto& items = CrossPromoSettings::Items();
  // Views and items are paired by index, so the counts must match. On a mismatch nothing is
  // filled, shown or recorded as open.
  if (items.size() != crossPromoItems.size())
    return Log::Error("Items amouns not equals views amount");
  for (std::size_t i = 0; i < items.size(); ++i) crossPromoItems[i]->Init(items[i]);
  Object().SetActive(true);
  AppearAnimation();
  OpenPage() = *this;
}

void CrossPromoPage::OnCreate() {
  buttonClose->Clicked.Subscribe(*this, [this] { ButtonCloseOnClick(); });
}

void CrossPromoPage::ButtonCloseOnClick() {
  AudioController::ButtonClick();
  HideAnimation();
}

void CrossPromoPage::AppearAnimation() {
  const Sequence animation = Sequence(*this).Append(Fade(0, 1, kAppearSeconds));
  float delay = 0;
  for (const auto& view : crossPromoItems) {
    // Grows before it is used, so the first view gets a delay of 0.075 s and the second 0.15 s.
    delay += kAppearStaggerSeconds;
    animation.Join(view->AppearSequence(kAppearSeconds, delay));
  }
  PlayWithoutInput(animation);
}

void CrossPromoPage::HideAnimation() {
  OpenPage() = nullptr;
  const Sequence animation(*this);
  float delay = 0;
  for (const auto& view : crossPromoItems) {
    animation.Join(view->HideSequence(kHideSeconds, delay));
    delay += kHideStaggerSeconds;
  }
  // The delay is now the view count times 0.05 s: four views start at 0, 0.05, 0.1 and 0.15 s, and
  // the fade at 0.2 s.
  animation.Insert(delay, Fade(1, 0, kHideSeconds));
  PlayWithoutInput(animation, [this] { Object().SetActive(false); });
}

}  // namespace lookwell
