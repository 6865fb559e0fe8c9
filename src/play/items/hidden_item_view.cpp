/*
 * Lays an invisible, tappable image over the item's place in the picture and reveals it when
 * found. Setup must come first, as it gives the sprite, size and position that the taps and
 * animations rely on.
 */
#include "play/items/hidden_item_view.h"

#include "content/level/hidden_item.h"
#include "engine/core/log.h"
#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "foundation/extensions/ui_extensitons.h"

namespace lookwell {
namespace {

constexpr float kFadeInSeconds = 0.1f;
constexpr float kSwellSeconds = 0.25f;
constexpr float kSwollenScale = 1.5f;

}  // namespace

void HiddenItemView::Init(const HiddenItem& item) {
  image->SetSprite(item.LevelSprite());
  image->SetNativeSize();
  image->SetAlpha(0);
  // Takes the size that the image has just received from its sprite, so the native size must be
  // set before.
  Rect().SetSize(image->Rect().Size()).SetLocalPosition(item.Position()).SetRotation(0);
}

void HiddenItemView::SetTakesTaps(bool takesTaps) {
  image->SetRaycastTarget(takesTaps);
  SetRaycastTarget(takesTaps);
}

Sequence HiddenItemView::PlayFoundAnimation(Action complete) {
  foundMark->SetActive(true);
  foundBurst->SetActive(true);
  // The steps run in turn for 0.6 seconds in all (0.1 + 0.25 + 0.25); then the burst goes off, and
  // the caller's callback comes last.
  return Sequence(*this)
      .Append(UIExtensitons::DOFade(*image, 1, kFadeInSeconds))
      .Append(TweenScale(Object(), kSwollenScale, kSwellSeconds).SetEase(Ease::OutSine))
      .Append(TweenScale(Object(), 1, kSwellSeconds).SetEase(Ease::InSine))
      .AppendCallback([this] { foundBurst->SetActive(false); })
      .AppendCallback(std::move(complete));
}

Sequence HiddenItemView::PlayImageFadeAnimation() {
  foundMark->SetActive(true);
  return Sequence(*this).Append(UIExtensitons::DOFade(*image, 1, 0));
}

Vec2 HiddenItemView::UnzoomedSize() const {
  // Counts the direct parent's scale alone: 100 units under a parent at 0.5 give 50.
  return Rect().Size() * Object().Parent()->Rect().Scale();
}

void HiddenItemView::OnClick() {
  Log::Info("OnItemClicked");
  Click.Raise();
}

}  // namespace lookwell
