#pragma once

#include <filesystem>
#include <functional>

#include "studio/month.h"

namespace lookwell::studio {

// The keys of a whole bucket: both catalogues, the normal levels and the months from `first` to
// `last`.
std::vector<std::string> BucketKeys(Month first, Month last);

// Writes each key's object to the file of that name in `folder`, on all cores. `progress` gets the
// number written so far, from one thread at a time. The first failure stops the work and is thrown.
void Publish(const std::vector<std::string>& keys, const std::filesystem::path& folder,
             const std::function<void(size_t)>& progress);

}  // namespace lookwell::studio
