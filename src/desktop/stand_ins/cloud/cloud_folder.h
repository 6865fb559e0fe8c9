#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lookwell {

// One device's view of a folder that stands in for the cloud. A saved game is the file of its
// name. A device that saves over bytes it has not seen leaves "<name>.conflict-<device>" beside
// it instead, until some device resolves the two. Failures throw std::runtime_error.
class CloudFolder {
 public:
  // The device of the version that the cloud holds.
  static constexpr char kHeld[] = "cloud";

  struct Version {
    std::string name;
    std::string device = kHeld;
    double modifiedUnixSeconds = 0;
  };

  // Runs a request unless it is told to fail, logs what it throws, and says whether it worked.
  static bool Attempt(bool toldToFail, const std::function<void()>& request);

  // The device is named after its data folder.
  CloudFolder(std::filesystem::path folder, const std::filesystem::path& dataFolder);

  // Sorted by file name, so a held version comes before those in conflict with it.
  std::vector<Version> List() const;
  // Empty for a game that was never saved.
  std::string Read(const Version& version);
  Version Save(const std::string& name, const std::string& bytes);
  // Replaces versions of one game by the bytes. Fails when one has changed since it was read.
  void Resolve(const std::vector<Version>& versions, const std::string& bytes);
  void Delete(const std::string& name);

 private:
  std::filesystem::path PathOf(const Version& version) const;
  bool HasSeen(const Version& version);
  void Store(const Version& version, const std::string& bytes);

  std::filesystem::path folder;
  std::string device;
  std::map<std::filesystem::path, std::string> seenBytes;
};

}  // namespace lookwell
