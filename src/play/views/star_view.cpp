/*
 * Switches a star image between a lit and an unlit sprite. A flag drops repeated requests, and a
 * real change replaces whatever tween is still running. The unlit sprite is whatever the image
 * holds at creation.
 */
#include "play/views/star_view.h"

#include <utility>

#include "engine/tween/object_tweens.h"
#include "engine/widgets/image.h"
#include "foundation/extensions/ui_extensitons.h"

namespace lookwell {
namespace {

constexpr float kShrinkSeconds = 0.15f;
constexpr float kGrowSeconds = 0.35f;

}  // namespace

void StarView::ChangeToActive() {
  if (!std::exchange(isChangedToActive, true)) ChangeTo(activeSprite);
}

void StarView::ChangeToUnActive() {
  if (std::exchange(isChangedToActive, false)) ChangeTo(unActiveSprite);
}

void StarView::ChangeToActiveForce() { star->SetSprite(activeSprite); }

void StarView::OnCreate() { unActiveSprite = star->GetSprite(); }

void StarView::ChangeTo(const Sprite& sprite) {
  tween.Kill();
  // The sprite is copied into the callback, which runs 0.15 s later, once the star has shrunk and
  // faded to nothing, so the swap itself is not seen.
  tween = Sequence(*this)
              .Append(TweenScale(star->Object(), 0, kShrinkSeconds))
              .Join(UIExtensitons::DOFade(*star, 0, kShrinkSeconds))
              .AppendCallback([this, sprite] { star->SetSprite(sprite); })
              .Append(TweenScale(star->Object(), 1, kGrowSeconds).SetEase(Ease::OutBack))
              .Join(UIExtensitons::DOFade(*star, 1, kGrowSeconds));
}

}  // namespace lookwell
