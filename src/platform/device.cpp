/*
 * Shares one Device by reference, so changes reach later callers.
 */
#include "platform/device.h"

#include "engine/core/process_state.h"

namespace lookwell {

Device& Device::Current() { return ProcessState<Device>(); }

}  // namespace lookwell
