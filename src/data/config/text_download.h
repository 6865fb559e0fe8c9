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

  // What the store did with the last download of the key, to follow "it" in a line of the log,
  // such as "answers 404 NoSuchKey"; empty before one has ended, and while the store as a whole
  // cannot be reached or turns the game down, which it says itself.
  static std::string LastAnswer(const std::string& objectKey);

 private:
  // Notes the answer for the key, when there is one.
  static Task<std::optional<std::string>> GetRequestOf(std::string url, std::string objectKey);
};

}  // namespace lookwell::DailyChallenge
