/*
 * Checks object keys by their path parts and joins accepted ones to a folder.
 */
#include "data/config/object_key.h"

#include <algorithm>

namespace lookwell {

bool IsSafeKey(std::string_view key) {
  constexpr std::size_t kMaxKeyBytes = 1024;
  if (key.size() > kMaxKeyBytes || key.find('\0') != key.npos) return false;
  const std::filesystem::path path(key);
  // An absolute key would replace the folder when joined, and a ".." part could climb out of it.
  return path.is_relative() && path.has_filename() && path.filename() != "." &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

std::filesystem::path PathOfKey(const std::filesystem::path& folder, std::string_view key) {
  return IsSafeKey(key) ? folder / key : std::filesystem::path();
}

std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view keyOrPath) {
  const std::filesystem::path path(keyOrPath);
  const auto [inFolder, inPath] =
      std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  // Without the whole folder in front, the text is taken as a key. Under "/data", "/data/a/b"
  // gives the key "a/b".
  if (inFolder != folder.end()) return PathOfKey(folder, keyOrPath);

  std::filesystem::path key;
  std::for_each(inPath, path.end(), [&](const auto& part) { key /= part; });
  return PathOfKey(folder, key.string());
}

}  // namespace lookwell
