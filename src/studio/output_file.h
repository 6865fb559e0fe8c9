#pragma once

#include <filesystem>
#include <string_view>

namespace lookwell::studio {

// Writes the file, making its folders first. Throws std::runtime_error when it cannot.
void WriteOutputFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lookwell::studio
