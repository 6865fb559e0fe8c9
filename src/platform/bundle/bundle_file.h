#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace lookwell {

// An open content bundle: a zip file from outside, so no size that it declares is believed.
class BundleFile {
 public:
  static constexpr std::size_t kMaxFileBytes = 96 << 20;
  static constexpr std::size_t kMaxEntries = 4096;
  // Of all entries together, unpacked. Room for the largest background as a bare bitmap.
  static constexpr std::size_t kMaxContentBytes = 128 << 20;

  // Null when there is no such file, it is no zip file, or it exceeds the limits above, and then
  // `why` says which, such as "it is no zip". Reads the directory only.
  static std::unique_ptr<BundleFile> Open(const std::filesystem::path& path,
                                          std::string* why = nullptr);
  static std::unique_ptr<BundleFile> FromBytes(std::string bytes);

  BundleFile(const BundleFile&) = delete;
  BundleFile& operator=(const BundleFile&) = delete;
  ~BundleFile();

  // Nothing when the entry is missing, damaged or too long, or the bundle is closed.
  std::optional<std::string> Read(const std::string& name, std::size_t maxBytes = kMaxContentBytes);
  // Whether the directory names such an entry, whether or not it reads.
  bool Contains(const std::string& name) const;

  // What was read stays valid.
  void Close();
  bool IsOpen() const { return archive != nullptr; }

 private:
  BundleFile() = default;

  // Empty when it is; else why not.
  std::string WhyPastLimits() const;

  // What the archive reads from, when that is not a file.
  std::string memory;
  zip* archive = nullptr;
};

}  // namespace lookwell
