#pragma once

#include <functional>

#include "app/run_options.h"

namespace lookwell {

// The body of a main function: lays the command line over the options, runs the program with the
// result and gives the exit status. Any problem becomes one line on standard error.
int RunWithCommandLine(int argc, const char* const* argv, RunOptions options,
                       const std::function<void(const RunOptions&)>& program);

}  // namespace lookwell
