/*
 * Adds up frame time in double precision and poses the object at the total.
 */
#include "engine/widgets/animator.h"

#include "engine/time/time.h"

namespace lookwell {

void Animator::Restart() {
  seconds = 0;
  pose(Object(), 0);
}

void Animator::OnStep() {
  seconds += Time::Delta();
  pose(Object(), static_cast<float>(seconds));
}

}  // namespace lookwell
