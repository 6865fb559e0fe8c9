#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"

namespace lookwell::DailyChallenge {

// Downloads text objects of the game's bucket. Called on a worker, it blocks, and its task is
// complete when it returns.
class DigitalOceanSpacesService {
 public:
  // No text when the object cannot be had.
  static Task<std::optional<std::string>> Download(const std::string& objectKey);

  static std::string GeneratePreSignedURL(const std::string& objectKey);
  static Task<std::optional<std::string>> GetRequest(std::string url);
};

}  // namespace lookwell::DailyChallenge
