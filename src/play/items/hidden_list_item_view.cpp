/*
 * Builds the two ways a card reacts to a find, each as a sequence that ends by running the
 * caller's callback.
 */
#include "play/items/hidden_list_item_view.h"

#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "foundation/extensions/ui_extensitons.h"

namespace lookwell {
namespace {

constexpr float kFoundSeconds = 0.5f;
constexpr Vec2 kPunch{1.1f};
constexpr int kPunchVibrato = 4;
constexpr float kPunchElasticity = 0.4f;

}  // namespace

Sequence HiddenListItemView::PlayAnimationFound(Action complete) {
  // Scale and alpha run side by side, so the callback comes after half a second, not a whole one.
  return Sequence(*this)
      .Append(TweenScale(Object(), 0, kFoundSeconds).SetEase(Ease::InBack))
      .Join(UIExtensitons::DOFade(*image, 0, kFoundSeconds).SetEase(Ease::InOutCubic))
      .AppendCallback(std::move(complete));
}

Sequence HiddenListItemView::PlayBonusAnimationFound(Action complete) {
  // A punch swings around the current scale and settles back there, so the card can be bounced
  // again.
  const Tween punch =
      TweenPunchScale(Object(), kPunch, kFoundSeconds, kPunchVibrato, kPunchElasticity);
  return Sequence(*this).Append(punch.SetEase(Ease::InOutBack)).AppendCallback(std::move(complete));
}

}  // namespace lookwell
