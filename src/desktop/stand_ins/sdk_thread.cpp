/*
 * Hands over the posted callbacks as one batch, once the previous batch has completed, which keeps
 * their order.
 */
#include "desktop/stand_ins/sdk_thread.h"

#include "engine/async/workers.h"

namespace lookwell {

void SdkThread::OnLateStep() {
  if (posted.empty() || (delivery && !delivery->IsCompleted())) return;
  delivery = Workers::Run([callbacks = std::exchange(posted, {})] {
    for (const Action& callback : callbacks) LogExceptions(callback);
  });
}

}  // namespace lookwell
