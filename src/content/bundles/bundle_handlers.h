#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What someone who asks for a bundle may want to hear. Each handler may be empty. A download
// outlives scenes, so a component wraps its handlers in Guard.
namespace lookwell {

// Reported once a frame while bytes arrive, and once more when the file is written.
struct TransferProgress {
  int percentDone = 0;
  bool isCompleted = false;
  std::string filePath;
  std::string key;
  std::int64_t transferredBytes = 0;
  // 0 while the store has not said.
  std::int64_t totalBytes = 0;
  // Game time at which the GET of these bytes began: a retry's GET starts again from none.
  double startTime = 0;
};

using ProgressHandler = std::function<void(const TransferProgress&)>;
using CompleteHandler = std::function<void(bool isOnDisk)>;
// The bundle needed no download.
using PreloadedHandler = std::function<void()>;

}  // namespace lookwell
