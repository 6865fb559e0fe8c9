/*
 * Opens zip bundles from a file or from memory and reads their entries within fixed limits. Both
 * ways of opening check the directory's entry count and declared sizes before handing the bundle
 * out. Read() then holds each entry to its declared size while unpacking, and closing discards the
 * archive without writing.
 */
#include "platform/bundle/bundle_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/outside_text.h"

namespace lookwell {
namespace {

constexpr std::size_t kChunkBytes = 64 << 10;
// An entry gets this much memory on its word alone; more only as its bytes arrive.
constexpr std::size_t kTrustedBytes = 4 << 20;

}  // namespace

std::unique_ptr<BundleFile> BundleFile::Open(const std::filesystem::path& path, std::string* why) {
  const auto refuse = [why](std::string reason) -> std::unique_ptr<BundleFile> {
    if (why) *why = std::move(reason);
    return nullptr;
  };
  // A link or a pipe in the cache is no bundle of ours, and a pipe would never end.
  const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return refuse(fmt::format("it does not open ({})", std::strerror(errno)));
  struct stat status;
  std::string reason;
  // The open descriptor is examined rather than the path, so the checks concern the very file that
  // gets read.
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    reason = "it is no regular file";
  } else if (status.st_size == 0) {
    reason = "it is empty";
  } else if (static_cast<std::uintmax_t>(status.st_size) > kMaxFileBytes) {
    reason = fmt::format("it is {} bytes long, more than {}", status.st_size, kMaxFileBytes);
  }
  if (!reason.empty()) {
    close(file);
    return refuse(reason);
  }

  std::unique_ptr<BundleFile> bundle(new BundleFile);
  // Takes the descriptor only when it opens.
  bundle->archive = zip_fdopen(file, ZIP_RDONLY, nullptr);
  // Until libzip has accepted the descriptor, closing it falls to this function; afterwards the
  // archive closes it.
  if (!bundle->IsOpen()) {
    close(file);
    return refuse("it is no zip");
  }
  // Returning here destroys the bundle, whose destructor closes the archive.
  if (auto past = bundle->WhyPastLimits(); !past.empty()) return refuse(std::move(past));
  return bundle;
}

std::unique_ptr<BundleFile> BundleFile::FromBytes(std::string bytes) {
  if (bytes.empty() || bytes.size() > kMaxFileBytes) return nullptr;

  std::unique_ptr<BundleFile> bundle(new BundleFile);
  // The bytes move into the bundle first because libzip reads from this buffer without copying it.
  // It must stay unchanged for as long as the archive is open.
  bundle->memory = std::move(bytes);
  auto* source = zip_source_buffer_create(bundle->memory.data(), bundle->memory.size(), 0, nullptr);
  if (!source) return nullptr;
  bundle->archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  // A source that failed to open still belongs to the caller; an opened archive owns its source.
  if (!bundle->IsOpen()) zip_source_free(source);
  return bundle->IsOpen() && bundle->WhyPastLimits().empty() ? std::move(bundle) : nullptr;
}

BundleFile::~BundleFile() { Close(); }

std::optional<std::string> BundleFile::Read(const std::string& name, std::size_t maxBytes) {
  zip_stat_t entry;
  if (!archive || zip_stat(archive, name.c_str(), 0, &entry) != 0 || entry.size > maxBytes) {
    return std::nullopt;
  }
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(archive, entry.index, 0), zip_fclose);
  if (!file) return std::nullopt;

  std::string bytes;
  // An entry declaring 100 MiB reserves only 4 MiB up front.
  bytes.reserve(std::min<std::size_t>(entry.size, kTrustedBytes));
  std::array<char, kChunkBytes> chunk;
  // The checksum is compared by the read that meets the end.
  while (const auto count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    // A negative count is a read or checksum error and is tested first, before it enters the
    // unsigned sum. An entry declared as 10 bytes that yields an 11th gives nothing.
    if (count < 0 || bytes.size() + count > entry.size) return std::nullopt;
    bytes.append(chunk.data(), count);
  }
  return bytes;
}

bool BundleFile::Contains(const std::string& name) const {
  return archive && zip_name_locate(archive, name.c_str(), 0) >= 0;
}

void BundleFile::Close() {
  // The pointer is cleared, so a second Close(), such as the destructor's, does nothing.
  if (archive) zip_discard(std::exchange(archive, nullptr));
}

std::string BundleFile::WhyPastLimits() const {
  const auto count = static_cast<std::size_t>(zip_get_num_entries(archive, 0));
  if (count > kMaxEntries)
    return fmt::format("it holds {} entries, more than {}", count, kMaxEntries);

  // Counting down the remaining room avoids a sum of declared sizes that could overflow. After
  // entries of 100 and 20 MiB, 8 MiB remain, so a third of 9 MiB is refused.
  std::size_t room = kMaxContentBytes;
  for (std::size_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    if (zip_stat_index(archive, index, 0, &entry) != 0) return "its directory does not read";
    if (entry.size > room) {
      return fmt::format(
          "its entry {} unpacks to {} bytes, past the {} bytes that all its entries "
          "may hold together",
          OutsideText(entry.name ? entry.name : ""), entry.size, kMaxContentBytes);
    }
    room -= entry.size;
  }
  return "";
}

}  // namespace lookwell
