/*
 * Shows one promoted game and opens its store link when the button is pressed. Init fills in the
 * icon, texts and link, and OnCreate connects the button. Appearing and hiding share one scaling
 * routine that runs in opposite directions.
 */
#include "play/cross_promo/cross_promo_item_view.h"

#include <fmt/core.h>

#include "analytics/analytics_events.h"
#include "engine/core/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/text.h"
#include "localization/localization_document.h"
#include "localization/text_table.h"
#include "platform/backend/backend_suite.h"
#include "platform/platform.h"
#include "play/cross_promo/cross_promo_settings.h"
#include "ui/native/open_link.h"
#include "ui/red_dots/red_dot.h"
#include "ui/red_dots/red_dot_notification_manager.h"

namespace lookwell {

void CrossPromoItemView::Init(const CrossPromoItem& item) {
  // The Android icon wins if there is one; otherwise the general icon is used.
  spriteIcon->SetSprite(item.AndroidSpecificIcon ? item.AndroidSpecificIcon : item.SpriteIcon);
  labelName->SetText(GetLabel(item.NameKey));
  labelDescription->SetText(GetLabel(item.DescriptionKey));
  url = item.LinkAndroid;
}

Sequence CrossPromoItemView::AppearSequence(float duration, float delay) {
  return ScaleParts(0, 1, Ease::OutBack, duration, delay);
}

Sequence CrossPromoItemView::HideSequence(float duration, float delay) {
  return ScaleParts(1, 0, Ease::InBack, duration, delay);
}

// A key missing from the table gives an empty label.
std::string CrossPromoItemView::GetLabel(const std::string& key) {
  return TextTable::Document().ContainsKey(key) ? TextTable::Get(key) : "";
}

// Both calls share one try, so if the first throws, the second is skipped and the error is logged.
void CrossPromoItemView::AnalyticsEvent(const std::string& name) {
  try {
    Platform::Get<BackendSuite>().LogEvent(name);
    AnalyticsEvents::CustomEventAppMetrica(name);
  } catch (const std::exception& error) {
    Log::Error("Error send CustomEvent {}", error.what());
  }
}

void CrossPromoItemView::OnCreate() {
  buttonGet->Clicked.Subscribe(*this, [this] { ButtonGetOnClick(); });
}

void CrossPromoItemView::ButtonGetOnClick() {
  LogExceptions([this] {
    RedDotNotificationManager& dots = *RedDotNotificationManager::Instance();
    // Must be read before HideForever, or the event would lose its suffix. With an id of 7 and the
    // dot showing, the name is "cross_promo_7_pressed_red".
    const bool hasDot = dots.GetDotState(DotsID::Id::CrossPromo);
    AnalyticsEvent(fmt::format("cross_promo_{}_pressed{}", id, hasDot ? "_red" : ""));
    dots.HideForever(DotsID::Id::CrossPromo);
  });
  OpenLink(url);
}

Sequence CrossPromoItemView::ScaleParts(float from, float to, Ease ease, float duration,
                                        float delay) {
  // One tween drives all parts, so they stay in step.
  const Tween scaling =
      Tween::Between(*this, from, to, duration, [this](float scale) { SetPartsScale(scale); });
  return Sequence(*this).AppendInterval(delay).AppendInterval(delay).Join(scaling.SetEase(ease));
}

// Scales the four parts and leaves the view's own scale alone.
void CrossPromoItemView::SetPartsScale(float scale) {
  spriteIcon->Rect().SetScale(scale);
  buttonGet->Rect().SetScale(scale);
  labelName->Rect().SetScale(scale);
  labelDescription->Rect().SetScale(scale);
}

}  // namespace lookwell
