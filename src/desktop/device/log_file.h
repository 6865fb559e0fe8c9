#pragma once

#include <cstdio>
#include <filesystem>

namespace lookwell {

// The whole log of one run, in `logs/` of the data folder, beside those of the last few runs.
// While it lives, standard error shows only warnings and worse, unless everything is asked for.
class LogFile {
 public:
  static constexpr int kRunsKept = 5;
  static constexpr std::size_t kMaxBytes = 16 << 20;

  // Without a regular file that can be written, everything goes to standard error, as before, with
  // one line that says why.
  LogFile(const std::filesystem::path& dataFolder, bool showsEverything);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Says once in the terminal where the file is.
  void Announce();

  // Empty when there is no file.
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  std::FILE* file = nullptr;
  bool isAnnounced = false;
};

}  // namespace lookwell
