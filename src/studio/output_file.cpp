#include "studio/output_file.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace lookwell::studio {

void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes) {
  // A folder that cannot be made shows as a file that cannot be written.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), bytes.size());
  file.close();
  if (!file)
    throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
}

}  // namespace lookwell::studio
