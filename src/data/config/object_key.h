#pragma once

#include <filesystem>
#include <string_view>

// Object keys come from downloaded files and remote values, and become parts of local paths.
namespace lookwell {

// Whether the key names a file below whatever folder it is joined to.
bool IsSafeKey(std::string_view key);

// The folder joined with the key. For a key that is not safe, the empty path, at which no file
// exists or can be made.
std::filesystem::path PathOfKey(const std::filesystem::path& folder, std::string_view key);

// The same for a text that is either a key or the folder and a key already joined.
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view keyOrPath);

}  // namespace lookwell
