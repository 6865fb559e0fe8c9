#include "desktop/stand_ins/disk_free_space.h"

namespace lookwell {

std::int64_t DiskFreeSpace::FreeMegabytes() const {
  if (overrideMegabytes) return *overrideMegabytes;
  // A file system that will not say reports the largest figure, so saving is still attempted.
  std::error_code ignored;
  return static_cast<std::int64_t>(std::filesystem::space(folder, ignored).available >> 20);
}

}  // namespace lookwell
