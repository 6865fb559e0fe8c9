#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace lookwell {
namespace {

namespace fs = std::filesystem;

// As many as the system itself follows in one path: a chain of 40 links leads somewhere.
constexpr int kMostLinks = 40;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::string_view why) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), why));
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
  Fail(action, path, std::generic_category().message(error));
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : fd(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666)) {}
  Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
  ~Descriptor() {
    if (IsOpen()) close(fd);
  }

  bool IsOpen() const { return fd >= 0; }
  int Get() const { return fd; }

 private:
  int fd;
};

// The files that had to be kept and could not be, so far.
class UnkeptFiles {
 public:
  void Set(const fs::path& path, bool isUnkept) {
    const std::lock_guard lock(mutex);
    if (isUnkept) {
      paths.insert(path);
    } else {
      paths.erase(path);
    }
  }

  bool Contains(const fs::path& path) {
    const std::lock_guard lock(mutex);
    return paths.contains(path);
  }

 private:
  std::mutex mutex;
  std::set<fs::path> paths;
};

fs::path CopyOrMoveAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    const fs::path copy = fmt::format("{}.unreadable-{}", path.string(), number);
    std::error_code error;
    if (fs::exists(fs::symlink_status(copy, error))) continue;
    // Moving it takes neither free space nor time, however large it is, nor the right to read.
    if (rename(path.c_str(), copy.c_str()) == 0) return copy;
    const int moveError = errno;
    // Only a file of ours is copied; a link or a pipe would be followed out of the folder.
    if (fs::is_regular_file(fs::symlink_status(path, error)) && fs::copy_file(path, copy, error))
      return copy;
    unlink(copy.c_str());
    Fail("keep a copy of", path, moveError);
  }
}

bool IsRegular(const Descriptor& file) {
  struct stat status;
  return file.IsOpen() && fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode);
}

// Opens a file of ours without following a link out of the data folder or waiting on a pipe.
// Whatever other thing stands in its place is moved aside first.
Descriptor OpenRegular(const fs::path& path, int flags, std::string_view action) {
  for (bool isFirst = true;; isFirst = false) {
    Descriptor file(path, flags | O_NOFOLLOW | O_NONBLOCK);
    const int error = file.IsOpen() ? EINVAL : errno;
    if (IsRegular(file)) return file;
    struct stat named;
    if (!isFirst || lstat(path.c_str(), &named) != 0 || S_ISREG(named.st_mode))
      Fail(action, path, error);
    Log::Warning("[Files] {} is no regular file, so it is kept as {}", path.string(),
                 CopyOrMoveAside(path).string());
  }
}

// A file's temporary twin always has the same name, so one that a killed process left behind is
// used up by the next write. The lock keeps two writers of the same file apart.
Descriptor LockTemporary(const fs::path& temporary) {
  for (;;) {
    Descriptor file = OpenRegular(temporary, O_WRONLY | O_CREAT, "create");
    while (flock(file.Get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat opened, named;
    if (fstat(file.Get(), &opened) != 0) Fail("create", temporary);
    // The writer we waited for may have renamed this very file into place.
    if (stat(temporary.c_str(), &named) == 0 && named.st_ino == opened.st_ino) return file;
  }
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// A folder in the file's place is the one thing that a rename cannot replace.
bool RenameOver(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  if (errno != EISDIR) return false;
  Log::Warning("[Files] {} is a folder, so it is kept as {}", to.string(),
               CopyOrMoveAside(to).string());
  return rename(from.c_str(), to.c_str()) == 0;
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A link is never read, so the system's word for refusing it would be a loop that is none. Says
// what the link leads to instead.
std::string WhyLinkIsNotRead(const fs::path& link) {
  struct stat reached;
  if (stat(link.c_str(), &reached) == 0) {
    if (S_ISDIR(reached.st_mode)) return "it is a link to a folder";
    return S_ISREG(reached.st_mode) ? "it is a link" : "it is a link to no regular file";
  }
  const int error = errno;
  if (error != ENOENT) return std::generic_category().message(error);
  fs::path end = link;
  for (int followed = 0; followed < kMostLinks; ++followed) {
    std::error_code notLink;
    const fs::path target = fs::read_symlink(end, notLink);
    if (notLink) break;
    end = target.is_absolute() ? target : FolderOf(end) / target;
  }
  struct stat folder;
  if (stat(FolderOf(end).c_str(), &folder) != 0) {
    return fmt::format("its link leads into {}, a folder that does not exist",
                       FolderOf(end).string());
  }
  return fmt::format("its link leads to {}, which does not exist", end.string());
}

}  // namespace

bool Files::Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string Files::Read(const fs::path& path, std::size_t limitBytes) {
  const Descriptor file(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  struct stat status;
  if (!file.IsOpen()) {
    const int error = errno;
    if (error == ELOOP && lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
      Fail("read", path, WhyLinkIsNotRead(path));
    Fail("read", path, error);
  }
  if (fstat(file.Get(), &status) != 0) Fail("read", path);
  if (S_ISDIR(status.st_mode)) Fail("read", path, EISDIR);
  if (!S_ISREG(status.st_mode)) Fail("read", path, "it is no regular file");
  if (static_cast<std::size_t>(status.st_size) > limitBytes) Fail("read", path, EFBIG);

  std::string bytes(status.st_size, '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) filled += count;
  }
  bytes.resize(filled);
  return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes) {
  if (auto& unkept = ProcessState<UnkeptFiles>(); unkept.Contains(path)) {
    if (Exists(path)) CopyOrMoveAside(path);
    unkept.Set(path, false);
  }

  const fs::path folder = FolderOf(path);
  std::error_code folderError;
  fs::create_directories(folder, folderError);
  if (folderError) Fail("create", folder, folderError.value());

  const fs::path temporary = path.string() + ".tmp";
  const Descriptor file = LockTemporary(temporary);
  if (ftruncate(file.Get(), 0) != 0 || !WriteAll(file, bytes) || fsync(file.Get()) != 0 ||
      !RenameOver(temporary, path)) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail("write", path, error);
  }

  // The new name outlasts a power cut only once the folder is on the disk too.
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) fsync(directory.Get());
  Log::WentWell(path.string());
}

void Files::Append(const fs::path& path, std::string_view bytes) {
  std::error_code folderError;
  fs::create_directories(path.parent_path(), folderError);
  if (folderError) Fail("create", path.parent_path(), folderError.value());
  const Descriptor file = OpenRegular(path, O_WRONLY | O_CREAT | O_APPEND, "append to");
  if (!WriteAll(file, bytes)) Fail("append to", path);
  Log::WentWell(path.string());
}

fs::path Files::Through(const fs::path& path) {
  fs::path end = path;
  for (int followed = 0;; ++followed) {
    struct stat status;
    if (lstat(end.c_str(), &status) != 0) {
      struct stat folder;
      const bool isFree =
          errno == ENOENT && stat(FolderOf(end).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
      if (!isFree) return path;
      break;
    }
    if (S_ISREG(status.st_mode)) break;
    if (!S_ISLNK(status.st_mode) || followed == kMostLinks) return path;
    std::error_code error;
    const fs::path target = fs::read_symlink(end, error);
    if (error) return path;
    end = target.is_absolute() ? target : FolderOf(end) / target;
  }
  // The system counts the links to folders on the way too, and goes no further than that.
  struct stat reached;
  if (end != path && stat(path.c_str(), &reached) != 0 && errno == ELOOP) return path;
  return end;
}

void Files::MakeFolder(const fs::path& folder, const fs::path& root) {
  const fs::path inside = folder.lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..") {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error.value());
    return;
  }
  fs::path place = root;
  for (const fs::path& part : inside) {
    if (part == ".") continue;
    place /= part;
    std::error_code error;
    if (fs::is_directory(place, error)) continue;
    if (fs::exists(fs::symlink_status(place, error))) {
      Log::Warning("[Files] {} is no folder, so it is kept as {}", place.string(),
                   CopyOrMoveAside(place).string());
    }
    if (mkdir(place.c_str(), 0777) != 0 && errno != EEXIST) Fail("create", place);
  }
}

fs::path Files::CopyAside(const fs::path& path) {
  ProcessState<UnkeptFiles>().Set(path, true);
  const fs::path copy = CopyOrMoveAside(path);
  ProcessState<UnkeptFiles>().Set(path, false);
  return copy;
}

}  // namespace lookwell
