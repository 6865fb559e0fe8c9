/*
 * Tick starts one try at a time; SendFront removes the request or keeps it.
 */
#include "analytics/rest/queue_processor.h"

namespace lookwell {

void QueueProcessor::Tick() {
  if (!sending.IsRunning() && !queue.empty()) sending = SendFront().Start(*this);
}

Routine QueueProcessor::SendFront() {
  const Task<> send = queue.front()->Send();
  const Wait ended = send.Completion();
  co_await ended;
  if (send.Status() == TaskStatus::Succeeded && queue.front()->IsComplete()) {
    queue.pop_front();
  } else {
    // The routine counts as running meanwhile, so Tick starts nothing new.
    co_await Seconds(kRetryDelaySeconds);
  }
}

}  // namespace lookwell
