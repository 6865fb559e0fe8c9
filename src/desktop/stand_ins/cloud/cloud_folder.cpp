/*
 * Keeps saved games as plain files and turns clashing saves by several devices into conflict
 * files. Read and Store record in seenBytes the bytes this device last saw at a path, and HasSeen
 * compares them with the disk to decide whether Save may replace the held file and whether Resolve
 * may go ahead. That record lives only in memory, so a newly built CloudFolder has to read a
 * non-empty game before it can save over it.
 */
#include "desktop/stand_ins/cloud/cloud_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "platform/files.h"

namespace lookwell {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kConflictMark = ".conflict-";

// Keeps other devices out between looking at a file and replacing it.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) {
    fs::create_directories(folder);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw FileError("Cannot open " + folder.string());
    // Waits for the current holder; closing the descriptor releases the lock. A second FolderLock
    // on the same folder waits even within one process, so Save and Resolve must not call List
    // while they hold theirs.
    flock(descriptor, LOCK_EX);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { close(descriptor); }

 private:
  int descriptor;
};

// Only a file that is surely missing counts as empty; any other trouble throws.
std::string ReadIfThere(const fs::path& path) { return fs::exists(path) ? Files::Read(path) : ""; }

double ModifiedUnixSeconds(const fs::path& path) {
  const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(path));
  return std::chrono::duration<double>(time.time_since_epoch()).count();
}

}  // namespace

// A filesystem_error is a runtime_error too, so failures of the file system itself are also caught
// here.
bool CloudFolder::Attempt(bool toldToFail, const std::function<void()>& request) {
  try {
    if (!toldToFail) request();
    return !toldToFail;
  } catch (const std::runtime_error& error) {
    Log::Warning("[Cloud] {}", error.what());
    return false;
  }
}

CloudFolder::CloudFolder(fs::path folder, const fs::path& dataFolder)
    : folder(std::move(folder)),
      device(fmt::format("{:016x}", fs::hash_value(fs::absolute(dataFolder)))) {}

std::vector<CloudFolder::Version> CloudFolder::List() const {
  const FolderLock lock(folder);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".tmp") files.push_back(entry.path().filename());
  }
  std::ranges::sort(files);

  std::vector<Version> versions;
  for (const std::string& file : files) {
    // "slot.conflict-00ab" gives the name "slot" and the device "00ab"; a file without the mark
    // keeps its whole name and gets kHeld.
    const std::size_t mark = file.find(kConflictMark);
    versions.push_back({file.substr(0, mark),
                        mark == file.npos ? kHeld : file.substr(mark + kConflictMark.size()),
                        ModifiedUnixSeconds(folder / file)});
  }
  return versions;
}

std::string CloudFolder::Read(const Version& version) {
  const fs::path path = PathOf(version);
  return seenBytes[path] = ReadIfThere(path);
}

CloudFolder::Version CloudFolder::Save(const std::string& name, const std::string& bytes) {
  const FolderLock lock(folder);
  Version version{name, HasSeen({name}) ? kHeld : device};
  Store(version, bytes);
  version.modifiedUnixSeconds = ModifiedUnixSeconds(PathOf(version));
  return version;
}

void CloudFolder::Resolve(const std::vector<Version>& versions, const std::string& bytes) {
  if (versions.empty()) return;
  const FolderLock lock(folder);
  const Version held{versions.front().name};
  if (!HasSeen(held) || !std::ranges::all_of(versions, [&](auto& each) { return HasSeen(each); })) {
    throw FileError(held.name + " changed while its conflict was being resolved");
  }
  // The held file is written before the conflict files are removed, so a write that throws leaves
  // their bytes on disk.
  Store(held, bytes);
  for (const Version& version : versions) {
    if (version.device != kHeld) fs::remove(PathOf(version));
  }
}

void CloudFolder::Delete(const std::string& name) {
  for (const Version& version : List()) {
    if (version.name == name) fs::remove(PathOf(version));
  }
}

fs::path CloudFolder::PathOf(const Version& version) const {
  if (version.device == kHeld) return folder / version.name;
  return folder / fmt::format("{}{}{}", version.name, kConflictMark, version.device);
}

// A missing or empty file counts as seen, since replacing it loses nothing. If this device last
// saw "A" and the file now holds "B", the answer is false, and Save writes to the device's own
// conflict file instead.
bool CloudFolder::HasSeen(const Version& version) {
  const fs::path path = PathOf(version);
  const std::string bytes = ReadIfThere(path);
  return bytes.empty() || bytes == seenBytes[path];
}

void CloudFolder::Store(const Version& version, const std::string& bytes) {
  const fs::path path = PathOf(version);
  Files::Write(path, bytes);
  seenBytes[path] = bytes;
}

}  // namespace lookwell
