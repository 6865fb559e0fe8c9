#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "services/reply.h"

namespace lookwell::services {

// One accepted POST.
struct AnalyticsBatch {
  std::map<std::string, std::string> headers;
  std::string body;
};

// The REST analytics endpoint: takes JSON from those who hold its token, and remembers the latest
// batches for tests to read. Thread-safe.
class AnalyticsSink {
 public:
  static constexpr std::size_t kKeptBatches = 256;

  explicit AnalyticsSink(std::string token);

  Reply Post(const std::string& authorization, AnalyticsBatch batch);

  // The oldest first.
  std::vector<AnalyticsBatch> Batches() const;

 private:
  const std::string token;
  mutable std::mutex mutex;
  std::deque<AnalyticsBatch> batches;
};

}  // namespace lookwell::services
