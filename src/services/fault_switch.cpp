/*
 * Blocks requests on a condition variable while the fault is Stall; Set wakes them all to look
 * again.
 */
#include "services/fault_switch.h"

namespace lookwell::services {

void FaultSwitch::Set(Fault newFault) {
  const std::scoped_lock lock(mutex);
  fault = newFault;
  changed.notify_all();
}

Fault FaultSwitch::Admit() {
  std::unique_lock lock(mutex);
  // Counted before the wait, so that stalled requests show up at once.
  ++requestCount;
  changed.wait(lock, [this] { return fault != Fault::Stall; });
  return fault;
}

int FaultSwitch::RequestCount() const {
  const std::scoped_lock lock(mutex);
  return requestCount;
}

}  // namespace lookwell::services
