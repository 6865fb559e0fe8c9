/*
 * Keeps the Host that the engine reads in the process state.
 */
#include "engine/host/host.h"

#include "engine/core/process_state.h"

namespace lookwell {

Host& Host::Current() { return ProcessState<Host>(); }

}  // namespace lookwell
