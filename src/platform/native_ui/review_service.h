#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"

namespace lookwell {

struct ReviewTicket {
  std::string id;
};

// The store's in-app review prompt.
class ReviewService {
 public:
  virtual ~ReviewService() = default;

  // None when the service reports an error.
  virtual Task<std::optional<ReviewTicket>> RequestReview() = 0;
  // Completes when the prompt is gone; the service alone decides whether it shows one.
  virtual Task<> LaunchReview(ReviewTicket ticket) = 0;
};

}  // namespace lookwell
