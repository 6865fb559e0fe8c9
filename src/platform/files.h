#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lookwell {

// A file operation that failed. The message names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whole-file reads and writes that a crash or a full disk cannot leave half done. They may be
// called from any thread, and report failure by throwing FileError.
class Files {
 public:
  static constexpr std::size_t kDefaultLimitBytes = 16 << 20;

  // Whether a regular file is there. Never throws.
  static bool Exists(const std::filesystem::path& path);

  // Refuses a file larger than the limit, and anything but a regular file, links included.
  static std::string Read(const std::filesystem::path& path,
                          std::size_t limitBytes = kDefaultLimitBytes);

  // Creates missing folders. Whatever happens, the file holds its old bytes or all the new ones.
  // A folder in the file's place is kept aside as for CopyAside, with a line in the log.
  static void Write(const std::filesystem::path& path, std::string_view bytes);

  // Adds the bytes at the end of the file, which is created with its folders when missing. Like
  // every call here, it opens no link and waits on no pipe: anything but a regular file in the
  // place of one being written is kept aside as for CopyAside, with a line in the log.
  static void Append(const std::filesystem::path& path, std::string_view bytes);

  // Where the player's own link in the path's place leads: the end of its chain, when that is a
  // regular file or a free name in a folder that is there, so that the file is read and written
  // there and the link stays. The chain is followed as far as the system follows it in the path,
  // no less and no further. Otherwise, and for anything but a link, the path itself, so that
  // what stands there is kept aside as anything else. Only for folders that no one else writes.
  static std::filesystem::path Through(const std::filesystem::path& path);

  // Makes the folder and its missing parents below the root, which is there. Anything that stands
  // in the place of one of them and leads to no folder is kept aside as for CopyAside, with a line
  // in the log; a link to a folder serves as one. A folder that is not below the root is made as
  // it is.
  static void MakeFolder(const std::filesystem::path& folder, const std::filesystem::path& root);

  // Keeps a file that could not be understood as "<name>.unreadable-N", with the first N that is
  // free, and returns its path. It is moved there, which costs no room, and copied only where it
  // cannot be moved. When both fail, each Write to it tries again first, and fails rather than
  // replace it.
  static std::filesystem::path CopyAside(const std::filesystem::path& path);
};

}  // namespace lookwell
