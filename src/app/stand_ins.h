#pragma once

namespace lookwell {

struct AppSettings;
struct RunOptions;

// Starts the local services and gives Platform the desktop's version of every device and SDK
// service. Device must be filled in already.
void ProvideStandIns(const RunOptions& options, AppSettings settings);

}  // namespace lookwell
