/*
 * Checks the token, then the JSON, and only then takes the lock to store the batch, so refused
 * posts leave no trace in Batches.
 */
#include "services/analytics_sink.h"

#include <nlohmann/json.hpp>

namespace lookwell::services {

AnalyticsSink::AnalyticsSink(std::string token) : token(std::move(token)) {}

Reply AnalyticsSink::Post(const std::string& authorization, AnalyticsBatch batch) {
  if (authorization != "Bearer " + token) return {.status = 401, .body = R"({"ok":false})"};
  if (!nlohmann::ordered_json::accept(batch.body)) {
    return {.status = 400, .body = R"({"ok":false})"};
  }

  const std::scoped_lock lock(mutex);
  // Dropping the oldest first keeps the count at 256 at most: the 257th batch pushes out the
  // first.
  if (batches.size() == kKeptBatches) batches.pop_front();
  batches.push_back(std::move(batch));
  return {.body = R"({"ok":true})"};
}

std::vector<AnalyticsBatch> AnalyticsSink::Batches() const {
  const std::scoped_lock lock(mutex);
  return {batches.begin(), batches.end()};
}

}  // namespace lookwell::services
