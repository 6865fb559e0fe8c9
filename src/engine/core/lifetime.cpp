/*
 * The process-wide Lifetime is a ProcessState, so ResetProcessState ends it.
 */
#include "engine/core/lifetime.h"

#include "engine/core/process_state.h"

namespace lookwell {

const Lifetime& Lifetime::Process() { return ProcessState<Lifetime>(); }

}  // namespace lookwell
